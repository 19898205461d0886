#!/usr/bin/env python3
"""Split a raw big-endian 68000 image into the even-address (high byte) and odd-address (low byte) files of a ROM pair."""
import sys

if len(sys.argv) != 4:
    sys.exit("usage: split_rom.py IMAGE EVEN_OUT ODD_OUT")
data = open(sys.argv[1], "rb").read()
if len(data) % 2:
    data += b"\xff"
open(sys.argv[2], "wb").write(data[0::2])
open(sys.argv[3], "wb").write(data[1::2])
