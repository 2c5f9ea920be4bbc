#!/usr/bin/env python3
"""The command line as whole processes, beside cat and tr on the same files, in one run.

Usage: bench/commandline.py [PROGRAM] [FOLDER]
  PROGRAM  velnora to measure (default: build/src/app/velnora)
  FOLDER   where the files go (default: /dev/shm, which is the page cache itself)

Prints, for a 256 MiB text file: cat to a file, tr with a 256-byte map to a file, and
velnora --encrypt / --decrypt to a file (through standard output and through -o, which also
waits for the disk); for a 1 KiB file the whole-process time of tr and of velnora --encrypt;
and velnora's peak resident size while it encrypts a 4 GiB sparse file.
"""

import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build/src/app/velnora")
folder = sys.argv[2] if len(sys.argv) > 2 else ("/dev/shm" if os.access("/dev/shm", os.W_OK) else None)


def text_file(path, size):
    """Spanish-looking lines of about 70 bytes, Windows-1252, LF line ends."""
    rng = random.Random(5)
    words = ["".join(rng.choice("abcdefghijklmnopqrstuvwxyzáéíóúñ") for _ in range(rng.randint(2, 9)))
             for _ in range(3000)]
    lines = [(" ".join(rng.choice(words) for _ in range(10)) + "\n").encode("cp1252") for _ in range(20000)]
    block = b"".join(lines)
    with open(path, "wb") as out:
        written = 0
        while written < size:
            piece = block[: size - written]
            out.write(piece)
            written += len(piece)


def run(command, stdin=None, stdout=None):
    """Wall time and peak resident size (KiB) of one whole process."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdin=stdin, stdout=stdout)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit("failed: %s" % " ".join(command))
    return elapsed, usage.ru_maxrss


def timed(name, command, source, target, runs):
    times = []
    for _ in range(runs):
        with open(source, "rb") as stdin, open(target, "wb") as stdout:
            times.append(run(command, stdin, stdout)[0])
    print("%-34s best %8.4f s   median %8.4f s" % (name, min(times), statistics.median(times)))
    return min(times)


def main():
    with tempfile.TemporaryDirectory(dir=folder) as work:
        big, small, out = (os.path.join(work, name) for name in ("big.txt", "small.txt", "out"))
        text_file(big, 256 * 1024 * 1024)
        text_file(small, 1024)
        # The map of the cipher's 256 bytes, as tr is given it.
        encrypted = subprocess.run([program, "-e"], input=bytes(range(256)), capture_output=True).stdout[:256]
        tr_map = ["tr", "".join("\\%03o" % c for c in range(256)), "".join("\\%03o" % c for c in encrypted)]
        encrypted_big = os.path.join(work, "big.enc")
        subprocess.run([program, "-e", big, "-o", encrypted_big], check=True)

        print("256 MiB text file in %s, best of 5:" % work)
        cat = timed("cat > file", ["cat"], big, out, 5)
        tr = timed("tr (256-byte map) > file", tr_map, big, out, 5)
        encrypt = timed("velnora --encrypt > file", [program, "-e"], big, out, 5)
        decrypt = timed("velnora --decrypt > file", [program, "-d"], encrypted_big, out, 5)
        timed("velnora --encrypt -o file", [program, "-e", big, "-o", out], big, os.devnull, 5)
        for name, best in (("--encrypt", encrypt), ("--decrypt", decrypt)):
            print("velnora %s: %.1fx faster than tr, %.2fx the time of cat" % (name, tr / best, best / cat))

        print("1 KiB file, median of 50 whole processes:")
        tr_small = statistics.median(run(tr_map, open(small, "rb"), subprocess.DEVNULL)[0] for _ in range(50))
        velnora_small = statistics.median(run([program, "-e"], open(small, "rb"), subprocess.DEVNULL)[0]
                                          for _ in range(50))
        print("%-34s %8.4f s\n%-34s %8.4f s   (%.2fx tr)" % ("tr", tr_small, "velnora --encrypt", velnora_small,
                                                           velnora_small / tr_small))

        sparse = os.path.join(work, "sparse")
        with open(sparse, "wb") as file:
            file.truncate(4 * 1024 * 1024 * 1024)
        seconds, peak = run([program, "-e", sparse], None, subprocess.DEVNULL)
        print("4 GiB sparse file: peak resident size %.1f MiB (%.1f s)" % (peak / 1024, seconds))


main()
