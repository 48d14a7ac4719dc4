#!/usr/bin/env python3
"""Runs a test program in a fresh temporary folder of its own and removes the folder
afterwards, so that the files the program writes stay out of the source and build
trees: in_temp_dir.py PROGRAM [ARGUMENTS...]; the exit status is the program's."""
import subprocess
import sys
import tempfile

with tempfile.TemporaryDirectory(prefix="zolma-test-") as work:
    sys.exit(subprocess.run(sys.argv[1:], cwd=work).returncode)
