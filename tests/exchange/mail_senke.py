"""An SMTP sink on a free loopback port for the mail tests.

mail_senke.py ORDNER [--login BENUTZER:PASSWORT] [--verschwinden]

Writes the port it listens on to ORDNER/port once it accepts connections, and every message
it receives into the folder ORDNER/mail<n>: roh.eml (the bytes as received), umschlag.txt
(MAIL FROM, then one line per RCPT TO), and the mail as a mail program reads it, decoded by
Python's own parser: kopf.txt (one line per header, line breaks in a value written as \\r and
\\n), text.txt (the text part) and anhang<i>.name / anhang<i>.bin per attachment. With --login the server
offers AUTH and accepts only that user and password. With --verschwinden it greets, reads
one command and closes the connection: a server that goes away in the middle.
"""

import asyncio
import email
import email.policy
import os
import sys


class Ablage:
    def __init__(self, ordner):
        self.ordner = ordner
        self.anzahl = 0

    async def handle_DATA(self, server, session, umschlag):
        self.anzahl += 1
        ziel = os.path.join(self.ordner, "mail%d" % self.anzahl)
        os.mkdir(ziel + ".tmp")

        def schreiben(name, daten):
            with open(os.path.join(ziel + ".tmp", name), "wb") as f:
                f.write(daten if isinstance(daten, bytes) else daten.encode("utf-8"))

        roh = umschlag.original_content
        schreiben("roh.eml", roh)
        schreiben("umschlag.txt", "".join(a + "\n" for a in [umschlag.mail_from] + umschlag.rcpt_tos))
        # The mail as a mail program reads it, decoded by Python's own parser.
        nachricht = email.message_from_bytes(roh, policy=email.policy.default)
        schreiben("kopf.txt", "".join("%s: %s\n" % (k, str(v).replace("\r", "\\r").replace("\n", "\\n"))
                                      for k, v in nachricht.items()))
        schreiben("text.txt", nachricht.get_body(preferencelist=("plain",)).get_content())
        for i, teil in enumerate(nachricht.iter_attachments(), 1):
            schreiben("anhang%d.name" % i, teil.get_filename() or "")
            schreiben("anhang%d.bin" % i, teil.get_content())
        os.rename(ziel + ".tmp", ziel)
        return "250 OK"


async def verschwinden(leser, schreiber):
    schreiber.write(b"220 senke ESMTP\r\n")
    await schreiber.drain()
    await leser.readline()
    schreiber.close()


def main():
    ordner = sys.argv[1]
    login = None
    if "--login" in sys.argv:
        login = sys.argv[sys.argv.index("--login") + 1].split(":", 1)
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    if "--verschwinden" in sys.argv:
        server = loop.run_until_complete(asyncio.start_server(verschwinden, "127.0.0.1", 0))
    else:
        import warnings
        warnings.simplefilter("ignore")  # plain-text login is what the tests want
        from aiosmtpd.smtp import SMTP, AuthResult

        def pruefen(server, session, umschlag, mechanismus, daten):
            ok = login is not None and daten.login.decode() == login[0] and \
                daten.password.decode() == login[1]
            return AuthResult(success=ok, handled=False)

        ablage = Ablage(ordner)

        def fabrik():
            if login is None:
                return SMTP(ablage, decode_data=False)
            return SMTP(ablage, decode_data=False, authenticator=pruefen,
                        auth_required=True, auth_require_tls=False)

        server = loop.run_until_complete(loop.create_server(fabrik, "127.0.0.1", 0))
    port = server.sockets[0].getsockname()[1]
    with open(os.path.join(ordner, "port.tmp"), "w") as f:
        f.write(str(port))
    os.rename(os.path.join(ordner, "port.tmp"), os.path.join(ordner, "port"))
    try:
        loop.run_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
