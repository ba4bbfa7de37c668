"""Serves the folder "files", and misbehaves on request: see WebServer in LoopbackServer.h."""

import functools
import http.server
import threading

import loopback


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        loopback.record(f"GET {self.path}")
        (loopback.options.folder / "headers").write_text(str(self.headers))
        if self.path.startswith("/status/"):
            self.send_error(int(self.path.split("/")[2]))
        elif self.path.startswith("/stall"):
            threading.Event().wait()
        elif self.path.startswith("/unannounced/"):
            self.send_response(200)
            self.end_headers()
            self.wfile.write(b"x" * int(self.path.split("/")[2]))
            self.close_connection = True
        elif self.path.startswith("/cut"):
            self.send_response(200)
            self.send_header("Content-Length", "8")
            self.end_headers()
            self.wfile.write(b"ID\tV")
        else:
            super().do_GET()

    def log_message(self, *_):
        pass


server = http.server.ThreadingHTTPServer(
    (loopback.HOST, 0), functools.partial(Handler, directory=loopback.options.folder / "files"))
server.handle_error = lambda *_: None
if context := loopback.tls_context():
    server.socket = context.wrap_socket(server.socket, server_side=True)
loopback.announce(server.server_port)
server.serve_forever()
