# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What wixl leaves out of a Windows Installer package, put in afterwards.

wixl writes 1033 (English) as the package's language whatever it is told,
the time of the build as its dates and a random package code, and it
ignores Secure on a property. Usage:
    finish-msi.py PACKAGE.msi {PACKAGE-CODE} SOURCE-DATE PROPERTY...
sets the German language, the package code and the date (seconds since
1970), and adds each PROPERTY to the secure ones, which a managed
installation takes from its command line.
"""

import sys

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# Windows counts time in 100 ns steps from 1601.
SECONDS_1601_TO_1970 = 11644473600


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
    database.commit()


if __name__ == "__main__":
    main(*sys.argv[1:])
