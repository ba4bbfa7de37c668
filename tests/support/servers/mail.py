"""An SMTP server with one account, which journals each mail as a line of JSON after decoding it.

With --tls it offers STARTTLS and takes nothing without it.
"""

import asyncio
import email
import email.policy
import json
import logging
import warnings

from aiosmtpd import smtp

import loopback

ACCOUNT = (b"game@example.test", b"correct horse")


class Mailbox:
    async def handle_DATA(self, _server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        loopback.record(json.dumps({
            "tls": session.ssl is not None,
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "headerNames": sorted({name for part in mail.walk() for name in part.keys()}),
            "from": str(mail["From"]),
            "subject": str(mail["Subject"]),
            "body": mail.get_body().get_content(),
            "attachments": {part.get_filename(): part.get_content().decode() for part in mail.iter_attachments()},
        }))
        return "250 OK"


def authenticate(_server, _session, _envelope, _mechanism, credentials):
    return smtp.AuthResult(success=(credentials.login, credentials.password) == ACCOUNT, handled=False)


async def main():
    logging.disable()
    warnings.simplefilter("ignore")
    tls = loopback.tls_context()
    server = await asyncio.get_running_loop().create_server(
        lambda: smtp.SMTP(Mailbox(), hostname="localhost", tls_context=tls, require_starttls=bool(tls),
                          authenticator=authenticate, auth_required=True, auth_require_tls=bool(tls)),
        loopback.HOST, 0)
    loopback.announce(server.sockets[0].getsockname()[1])
    await server.serve_forever()


asyncio.run(main())
