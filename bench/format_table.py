#!/usr/bin/env python3
"""The bench's table from CTest's JUnit report of a `ctest -L bench` run.

Each row test printed one JSON line of figures (bench/lib.sh's bench_done);
bench.machine's figures make the heading. A test that failed or was
skipped, or printed no line, says so in the table.
Usage: bench/format_table.py REPORT.xml
"""
import json
import sys
import xml.etree.ElementTree as ET


def result_line(output):
    for line in reversed(output.splitlines()):
        if line.startswith("{"):
            try:
                return json.loads(line)
            except json.JSONDecodeError:
                return None
    return None


def cell(text):
    return str(text).replace("|", "\\|").replace("\n", " ")


def main(report):
    heading = []
    rows = []
    for case in ET.parse(report).getroot().iter("testcase"):
        name = case.get("name", "")
        output = case.findtext("system-out") or ""
        result = result_line(output)
        failed = case.find("failure") is not None or case.get("status") == "fail"
        if result is None or failed:
            if case.get("status") == "notrun" or case.find("skipped") is not None:
                state = "skipped"
            elif failed:
                state = "failed"
            else:
                continue  # a setting-up step, which prints no figures
            last = [line for line in output.splitlines() if line.strip()][-1:] or [""]
            rows.append([name, state, last[0], "", "", ""])
            continue
        if name == "bench.machine":
            heading = result["figures"]
            build = result["build"]
            continue
        load = "{:.1f} → {:.1f}".format(*result["load"])
        for what, value, notes in result["figures"]:
            rows.append([what, value, notes, result["against"], load, result["build"]])
    if heading:
        print("; ".join(f"{what}: {value} ({notes})" for what, value, notes in heading)
              + f"; build {build}")
        print()
    print("| measurement | value | unit / notes | against | load | build |")
    print("|---|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(cell(c) for c in row) + " |")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
