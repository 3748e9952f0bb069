#!/usr/bin/python3
# Hears every description change over the AT-SPI bus and writes one line per event:
# the source's role, its name and its description as read at once.
#   atspi_listen.py OUT
import sys

import pyatspi

out = open(sys.argv[1], "a", buffering=1)


def heard(event):
    source = event.source
    try:
        description = source.description
        out.write(f"{source.getRoleName()}\t{source.name}\t{description}\n")
    except Exception as error:  # the object went away
        out.write(f"gone\t\t{error}\n")


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
out.write("listening\n")
pyatspi.Registry.start()
