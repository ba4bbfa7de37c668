"""A WebSocket server that journals every frame and obeys text frames.

"send <hex>" answers with those bytes, "say <text>" with that text, "close" closes in good order and "drop" cuts
the connection.
"""

import asyncio
import logging

import websockets

import loopback


async def serve(connection):
    loopback.record(f"open {connection.path}")
    async for frame in connection:
        if isinstance(frame, bytes):
            loopback.record(f"binary {frame.hex()}")
            continue
        loopback.record(f"text {frame}")
        command, _, rest = frame.partition(" ")
        if command == "send":
            await connection.send(bytes.fromhex(rest))
        elif command == "say":
            await connection.send(rest)
        elif command == "close":
            await connection.close()
        elif command == "drop":
            connection.transport.abort()
    loopback.record("closed")


async def main():
    logging.disable()
    server = await websockets.serve(serve, loopback.HOST, 0, ssl=loopback.tls_context())
    loopback.announce(server.sockets[0].getsockname()[1])
    await server.wait_closed()


asyncio.run(main())
