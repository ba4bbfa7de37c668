"""What the test servers share: their options, the journal, a throwaway certificate and the start-up handshake."""

import argparse
import os
import pathlib
import ssl
import subprocess
import sys
import threading

HOST = "127.0.0.1"

_parser = argparse.ArgumentParser()
_parser.add_argument("folder", type=pathlib.Path)
_parser.add_argument("--tls", action="store_true")
options = _parser.parse_args()


def record(line):
    with open(options.folder / "journal", "a", encoding="utf-8") as journal:
        journal.write(line + "\n")


def tls_context():
    """A server context whose fresh certificate names "localhost", or None without --tls."""
    if not options.tls:
        return None
    certificate, key = options.folder / "certificate.pem", options.folder / "key.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-days", "1", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost",
         "-keyout", key, "-out", certificate],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def announce(port):
    """Tells the test the port. The server ends when its input closes, so it can't outlive a crashed test."""
    print(port, flush=True)

    def watch():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch, daemon=True).start()
