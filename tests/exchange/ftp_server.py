#!/usr/bin/python3
"""A small FTP server on loopback for the upload tests.

Serves one user from a home folder on a free port and writes the port into a file once it
listens. Options give it the faults the client must survive: a folder name it refuses, a
crafted listing with hostile names, no MLSD, and explicit TLS with a certificate it makes
itself.
"""

import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def zertifikat_erstellen(ordner):
    from OpenSSL import crypto

    schluessel = crypto.PKey()
    schluessel.generate_key(crypto.TYPE_RSA, 2048)
    z = crypto.X509()
    z.get_subject().CN = "127.0.0.1"
    z.set_serial_number(1)
    z.gmtime_adj_notBefore(-60)
    z.gmtime_adj_notAfter(3600)
    z.set_issuer(z.get_subject())
    z.set_pubkey(schluessel)
    z.add_extensions([
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
    ])
    z.sign(schluessel, "sha256")
    pem = os.path.join(ordner, "server.pem")
    with open(pem, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, z))
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, schluessel))
    with open(os.path.join(ordner, "zertifikat.pem"), "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, z))
    return pem


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--home", required=True)
    p.add_argument("--portdatei", required=True)
    p.add_argument("--benutzer", default="liga")
    p.add_argument("--passwort", default="geheim")
    p.add_argument("--tls", help="folder for the certificate; TLS is then required")
    p.add_argument("--verboten", help="a folder name the server refuses to create or enter")
    p.add_argument("--feindlich", type=int, default=0,
                   help="listings are crafted: hostile names and this many plain files")
    p.add_argument("--ohne-mlsd", action="store_true")
    args = p.parse_args()

    basis = FTPHandler
    if args.tls:
        from pyftpdlib.handlers import TLS_FTPHandler

        basis = TLS_FTPHandler

    class Handler(basis):
        def _verboten(self, pfad):
            return args.verboten and os.path.basename(pfad.rstrip("/")) == args.verboten

        def ftp_MKD(self, path):
            if self._verboten(path):
                self.respond("550 Verboten.")
                return
            return super().ftp_MKD(path)

        def ftp_CWD(self, path):
            if self._verboten(path):
                self.respond("550 Verboten.")
                return
            return super().ftp_CWD(path)

        def _feindlich(self, mlsd):
            namen = [("../x", False), ("a/b", True), ("..", True), (".", True),
                     ("zeile\x07DELE y\x1b[2J", False), ("/etc/passwd", False), ("echt", True)]
            namen += [("datei%05d.htm" % i, False) for i in range(args.feindlich)]
            zeilen = []
            for name, ordner in namen:
                if mlsd:
                    zeilen.append("type=%s;size=1; %s\r\n" % ("dir" if ordner else "file", name))
                else:
                    zeilen.append("%s 1 u g 1 Jan 01 00:00 %s\r\n"
                                  % ("drwxr-xr-x" if ordner else "-rw-r--r--", name))
            return "".join(zeilen).encode("utf-8")

        def ftp_MLSD(self, path):
            if args.feindlich:
                self.push_dtp_data(self._feindlich(True), cmd="MLSD")
                return path
            return super().ftp_MLSD(path)

        def ftp_LIST(self, path):
            if args.feindlich:
                self.push_dtp_data(self._feindlich(False), cmd="LIST")
                return path
            return super().ftp_LIST(path)

    if args.ohne_mlsd:
        Handler.proto_cmds = {k: v for k, v in Handler.proto_cmds.items() if k != "MLSD"}
    if args.tls:
        from OpenSSL import SSL

        pem = zertifikat_erstellen(args.tls)
        kontext = SSL.Context(SSL.TLS_SERVER_METHOD)
        kontext.use_certificate_chain_file(pem)
        kontext.use_privatekey_file(pem)
        # Clients resume the command channel's TLS session on the data channel, as servers
        # that insist on it expect; that needs a session id context.
        kontext.set_session_id(b"zemo-test")
        Handler.ssl_context = kontext

        from pyftpdlib.handlers import TLS_DTPHandler

        class Daten(TLS_DTPHandler):
            # A client may shake hands on the data channel before it sends the command that
            # uses it; the library's handler would take that early data for a hang-up.
            def readable(self):
                if self._ssl_accepting or self._ssl_want_read:
                    return True
                if not self.receive and not self._initialized:
                    return False
                return super().readable()

        Handler.dtp_handler = Daten
        Handler.certfile = pem
        Handler.tls_control_required = True
        Handler.tls_data_required = True

    autorisierung = DummyAuthorizer()
    autorisierung.add_user(args.benutzer, args.passwort, args.home, perm="elradfmwMT")
    Handler.authorizer = autorisierung
    Handler.banner = "Testserver bereit."
    Handler.auth_failed_timeout = 0  # a refused login answers at once
    Handler.passive_ports = None

    import logging
    logging.basicConfig(level=logging.CRITICAL)
    server = FTPServer(("127.0.0.1", 0), Handler)
    port = server.socket.getsockname()[1]
    with open(args.portdatei + ".neu", "w") as f:
        f.write(str(port))
    os.rename(args.portdatei + ".neu", args.portdatei)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
