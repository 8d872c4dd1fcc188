#!/usr/bin/env python3
"""Plants faults in a copy of the game, one at a time, and tells which the quick tests let through.

    tools/faults/plant.py [--list FILE] [--only WORDS] [--leave-out REGEX] [--config [--every]] [--work DIR] [--keep]

Each fault of the list (by default faults.txt beside this script) is a change of a few lines that a player would see.
The copy is built once; for each fault the copy's file is changed, the tests are rebuilt and the tests that are not
long are run, and the file is put back. A fault whose lines are no longer found is reported as such, so that a list
that the code has outgrown says so instead of passing.

With --config, each price, speed and reward of assets/config is changed in turn, and the tests that fail are listed:
only the balance, pace and content tests should. The first two numbers of each shape stand for the rest, unless
--every is given.

--leave-out leaves the tests that the expression matches out as well, for a quicker pass on a busy machine: what
survives it is to be planted again without it.

The copy lives in a folder of its own, so that the build of the working tree is left alone; --keep leaves it there,
and --work reuses one.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
QUICK = "^Long"


@dataclass
class Fault:
    file: str
    seen: str
    old: str
    new: str
    line: int = 0
    results: list = field(default_factory=list)


def read_faults(path):
    """Blocks parted by blank lines: `file: what the player sees`, then the lines taken out (`- `) and put in (`+ `)."""
    faults = []
    block = []
    lines = path.read_text().splitlines()
    for number, line in enumerate(lines + [""], 1):
        if line.startswith("#"):
            continue
        if line.strip():
            block.append((number, line))
            continue
        if not block:
            continue
        (first, head), body = block[0], block[1:]
        file, _, seen = head.partition(":")
        old = [text[2:] for _, text in body if text.startswith("-")]
        new = [text[2:] for _, text in body if text.startswith("+")]
        if not old or len(old) + len(new) != len(body):
            sys.exit(f"{path.name}:{first}: a fault is a head line, then lines of `- ` and `+ `")
        faults.append(Fault(file.strip(), seen.strip(), "\n".join(old), "\n".join(new), first))
        block = []
    return faults


def run(command, cwd, log=None):
    result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if log is not None:
        log.write(result.stdout)
    return result.returncode, result.stdout


def copy_tree(work):
    """The tracked files as they stand in the working tree, changes included."""
    command = ["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"]
    listed = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, check=True).stdout
    names = {name for name in listed.decode().split("\0") if name and (ROOT / name).exists()}
    # A copy that is used again loses what the tree no longer has.
    for old in work.rglob("*"):
        relative = old.relative_to(work).as_posix()
        if old.is_file() and not relative.startswith("build/") and relative != "plant.log" and relative not in names:
            old.unlink()
    for name in names:
        target = work / name
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.exists() or target.read_bytes() != (ROOT / name).read_bytes():
            # A new time of its own, or a file put back after a planting that was cut short keeps the time of the tree
            # and the build goes on with the fault.
            shutil.copy(ROOT / name, target)


def build(work, log):
    code, output = run(["cmake", "--build", "--preset", "release", "-j8", "--target", "stickworks_tests"], work, log)
    return code == 0, output


def failing_tests(work, log, leave_out=None):
    """The names of the quick tests that fail, or None when they could not be run."""
    left_out = QUICK + (f"|{leave_out}" if leave_out else "")
    code, output = run(["ctest", "--preset", "release", "-j8", "--timeout", "120", "-E", left_out], work, log)
    if "tests passed" not in output and "tests failed" not in output:
        return None
    return re.findall(r"^\s*\d+ - (\S+) \((?:Failed|Timeout|SEGFAULT|Subprocess aborted|Exception)", output, re.M)


def prepare(work, log):
    copy_tree(work)
    code, _ = run(["cmake", "--preset", "release", "--log-level=WARNING"], work, log)
    if code != 0:
        sys.exit("the copy does not configure")
    built, _ = build(work, log)
    if not built:
        sys.exit("the copy does not build")
    failing = failing_tests(work, log)
    if failing is None or failing:
        sys.exit(f"the quick tests fail before anything is planted: {failing}")


def plant_all(faults, work, log, leave_out):
    for index, fault in enumerate(faults, 1):
        path = work / fault.file
        started = time.monotonic()
        text = path.read_text() if path.exists() else ""
        found = text.count(fault.old)
        if found != 1:
            fault.results = ["NOT FOUND" if found == 0 else f"FOUND {found} TIMES"]
        else:
            try:
                path.write_text(text.replace(fault.old, fault.new))
                built, output = build(work, log)
                if not built:
                    fault.results = ["DOES NOT BUILD"]
                else:
                    failing = failing_tests(work, log, leave_out)
                    fault.results = ["TESTS DID NOT RUN"] if failing is None else failing or ["SURVIVED"]
            finally:
                path.write_text(text)
        print(f"[{index}/{len(faults)}] {time.monotonic() - started:4.0f} s  {fault.file}: {fault.seen}\n"
              f"        {', '.join(fault.results[:4])}{' ...' if len(fault.results) > 4 else ''}", flush=True)
    # The last build must not leave a planted binary behind for whoever runs the copy next.
    build(work, log)


# A key names a price, a speed or a reward when it holds one of these words.
CONFIG_WORDS = re.compile(
    r"money|amount|require|price|cost|sold|income|reward|speed|interval|period|power|rate|time|screw|diamond|"
    r"stamina|fill|charge|increase|count",
    re.I,
)


def config_numbers(document, path=()):
    """Where the numbers of a configuration file lie whose key says that they are prices, speeds or rewards. Of a list
    of numbers only the first is taken."""
    if isinstance(document, dict):
        for key, value in document.items():
            if isinstance(value, bool):
                continue
            if isinstance(value, (int, float)) and CONFIG_WORDS.search(str(key)):
                yield path + (key,)
            elif isinstance(value, list) and value and all(
                isinstance(item, (int, float)) and not isinstance(item, bool) for item in value
            ):
                if CONFIG_WORDS.search(str(key)):
                    yield path + (key, 0)
            else:
                yield from config_numbers(value, path + (key,))
    elif isinstance(document, list):
        for index, value in enumerate(document):
            yield from config_numbers(value, path + (index,))


def nudged(value):
    """Another number of the same kind that a designer might have chosen."""
    if isinstance(value, int):
        return value * 2 + 1 if value >= 0 else value - 1
    return round(value * 1.5 + 0.01, 4)


def shape(where):
    """A number's file, the first and the last key of its place: the first two numbers of each shape stand for the
    rest, as the first machines stand for all of theirs."""
    file, _, path = where.partition(":")
    keys = [key for key in path.split("/") if not key.isdigit()]
    # A bundle stands for those of its kind, whatever their level and price.
    kind = re.sub(r"(\.\d+)?(\.off)?$", "", keys[1]) + "/" if keys[0] == "purchaseItems" else ""
    return f"{file}:{keys[0]}/{kind}{keys[-1]}"


# More failing tests than this are the sign of a start that fails.
MOST_NAMED = 30


def sweep_config(work, log, only, every):
    results = []
    shapes = {}
    for file in sorted((work / "assets" / "config").glob("*.json")):
        original = file.read_text()
        document = json.loads(original)
        for path in config_numbers(document):
            where = f"{file.stem}:{'/'.join(map(str, path))}"
            if only and not any(word in where for word in only):
                continue
            shapes[shape(where)] = shapes.get(shape(where), 0) + 1
            if shapes[shape(where)] > 2 and not every:
                continue
            changed = json.loads(original)
            holder = changed
            for step in path[:-1]:
                holder = holder[step]
            holder[path[-1]] = nudged(holder[path[-1]])
            try:
                file.write_text(json.dumps(changed, indent=2, ensure_ascii=False))
                failing = failing_tests(work, log)
            finally:
                file.write_text(original)
            results.append((where, failing))
            if failing is None:
                shown = "TESTS DID NOT RUN"
            elif len(failing) > MOST_NAMED:
                # A number that the loader refuses stops every start.
                shown = f"{len(failing)} tests fail: the game does not start with it"
            else:
                shown = ", ".join(failing) or "nothing fails"
            print(f"{where}: {shown}", flush=True)
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", type=Path, default=Path(__file__).with_name("faults.txt"))
    parser.add_argument("--only", nargs="*", default=[], help="only the faults whose file or text holds a word")
    parser.add_argument("--leave-out", help="a regular expression of more tests to leave out, for a quicker pass")
    parser.add_argument("--config", action="store_true", help="change the configuration's numbers instead")
    parser.add_argument("--every", action="store_true", help="with --config, every number rather than two of a shape")
    parser.add_argument("--work", type=Path, help="the folder of the copy, kept")
    parser.add_argument("--keep", action="store_true", help="keep the copy")
    options = parser.parse_args()

    work = options.work or Path(tempfile.mkdtemp(prefix="stickworks-faults-"))
    work.mkdir(parents=True, exist_ok=True)
    with open(work / "plant.log", "w") as log:
        print(f"copy and build in {work}", flush=True)
        prepare(work, log)
        try:
            if options.config:
                sweep_config(work, log, options.only, options.every)
                return
            faults = [
                fault
                for fault in read_faults(options.list)
                if not options.only or any(word in fault.file + fault.seen for word in options.only)
            ]
            plant_all(faults, work, log, options.leave_out)
            survivors = [fault for fault in faults if fault.results[0] in ("SURVIVED",)]
            lost = [fault for fault in faults if fault.results[0] in ("NOT FOUND", "DOES NOT BUILD")
                    or fault.results[0].startswith("FOUND")]
            print(f"\n{len(faults)} faults planted, {len(survivors)} survived, {len(lost)} could not be planted")
            for fault in survivors:
                print(f"  survived: {options.list.name}:{fault.line} {fault.file}: {fault.seen}")
            for fault in lost:
                print(f"  {fault.results[0].lower()}: {options.list.name}:{fault.line} {fault.file}: {fault.seen}")
            sys.exit(1 if survivors or lost else 0)
        finally:
            if not options.work and not options.keep:
                shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
