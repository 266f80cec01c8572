# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What wixl leaves out of a Windows Installer package, put in afterwards.

wixl writes 1033 (English) as the package's language whatever it is told,
the time of the build as its dates and a random package code, and it
ignores Secure on a property. It writes the package's strings in the code
page it is asked for (1252), but leaves the string pool's code page at 0,
so that Windows reads them in the code page of the PC's own language for
non-Unicode programs; and it writes the summary's strings as UTF-8 while
the summary says 1252. Usage:
    finish-msi.py PACKAGE.msi {PACKAGE-CODE} SOURCE-DATE PROPERTY...
sets the German language, the package code and the date (seconds since
1970), adds each PROPERTY to the secure ones, which a managed installation
takes from its command line, and makes both code pages hold what they say.
"""

import os
import struct
import sys
import tempfile

import gi
import olefile

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# Windows counts time in 100 ns steps from 1601.
SECONDS_1601_TO_1970 = 11644473600
# What every string of the package is written in.
CODEPAGE = 1252
VT_I2 = 0x02
VT_LPSTR = 0x1E


def summary_in_its_code_page(path):
    """The summary's strings, written by libmsi as UTF-8, in its own code
    page, each in the place it has (a shorter text padded with NULs, which
    end a string), so that the stream keeps its size."""
    ole = olefile.OleFileIO(path, write_mode=True)
    name = "\x05SummaryInformation"
    data = bytearray(ole.openstream(name).read())
    (section,) = struct.unpack_from("<I", data, 44)
    _, count = struct.unpack_from("<II", data, section)
    codepage = None
    for index in range(count):
        _, offset = struct.unpack_from("<II", data, section + 8 + 8 * index)
        at = section + offset
        (kind,) = struct.unpack_from("<I", data, at)
        if kind == VT_I2:
            (codepage,) = struct.unpack_from("<h", data, at + 4)
        elif kind == VT_LPSTR:
            (size,) = struct.unpack_from("<I", data, at + 4)
            text = bytes(data[at + 8:at + 8 + size]).split(b"\0", 1)[0]
            written = text.decode("utf-8").encode(f"cp{CODEPAGE}")
            data[at + 8:at + 8 + size] = written.ljust(size, b"\0")
    if codepage != CODEPAGE:
        sys.exit(f"the summary says code page {codepage}, not {CODEPAGE}")
    ole.write_stream(name, bytes(data))
    ole.close()


def pool_in_its_code_page(database):
    """The string pool says the code page its strings are written in."""
    with tempfile.TemporaryDirectory() as folder:
        table = os.path.join(folder, "_ForceCodepage.idt")
        with open(table, "wb") as out:
            out.write(f"\r\n\r\n{CODEPAGE}\t_ForceCodepage\r\n".encode("ascii"))
        database.import_(table)


def main(path, package_code, source_date, *secure):
    database = Libmsi.Database.new(path, Libmsi.DbFlags.TRANSACT, None)
    summary = Libmsi.SummaryInfo.new(database, 20)
    summary.set_string(Libmsi.Property.TITLE, "Installationsdatenbank")
    summary.set_string(Libmsi.Property.TEMPLATE, "x64;1031")
    summary.set_string(Libmsi.Property.UUID, package_code)
    filetime = (int(source_date) + SECONDS_1601_TO_1970) * 10_000_000
    summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
    summary.persist()

    query = Libmsi.Query.new(
        database,
        "SELECT `Value` FROM `Property` WHERE `Property` = 'SecureCustomProperties'",
    )
    query.execute(None)
    record = query.fetch()
    query.close()
    known = record.get_string(1).split(";") if record else []
    value = ";".join(known + [name for name in secure if name not in known])
    change = "UPDATE `Property` SET `Value` = ? WHERE `Property` = 'SecureCustomProperties'"
    if not record:
        change = "INSERT INTO `Property` (`Value`, `Property`) VALUES (?, 'SecureCustomProperties')"
    values = Libmsi.Record.new(1)
    values.set_string(1, value)
    query = Libmsi.Query.new(database, change)
    query.execute(values)
    query.close()
    pool_in_its_code_page(database)
    database.commit()
    del database
    summary_in_its_code_page(path)


if __name__ == "__main__":
    main(*sys.argv[1:])
