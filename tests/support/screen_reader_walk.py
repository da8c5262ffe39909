#!/usr/bin/python3
"""Walks a program's windows as a screen reader does, through AT-SPI, from a process of its own.

Usage: screen_reader_walk.py PID OUTPUT [select TABLE ROW]...

Finds the program by its process number on the accessibility bus and writes, one line each,
tab-separated, into OUTPUT:
  object ROLE NAME FOCUSABLE      every object that can be seen, in the order of the tree
  table NAME ROWS COLUMNS         every table
  heading NAME COLUMN TEXT        the description of each of its columns
  cell NAME ROW COLUMN TEXT SELECTED
Before that, each "select TABLE ROW" selects the row of the table named so, as a reader's user
does, and the walk waits until the program has answered.
Ends with 0 when it found the program, 2 when not within ten seconds, 3 when a selection failed.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_program(pid):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            program = desktop.get_child_at_index(i)
            if program is not None and program.get_process_id() == pid:
                return program
        time.sleep(0.1)
    return None


def walk(node, visit, depth=0):
    if node is None or depth > 64:
        return
    visit(node)
    # The cells of a table are read through the table, not as children one by one.
    if node.get_role() == Atspi.Role.TABLE:
        return
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i), visit, depth + 1)


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def tables_of(program):
    found = []
    walk(program, lambda node: found.append(node) if node.get_role() == Atspi.Role.TABLE else None)
    return found


def select(program, name, row):
    for table in tables_of(program):
        if table.get_name() == name:
            if not Atspi.Selection.select_child(table, row * Atspi.Table.get_n_columns(table)):
                return False
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                if Atspi.Table.is_row_selected(table, row):
                    return True
                time.sleep(0.05)
    return False


def describe(program, out):
    def visit(node):
        states = node.get_state_set()
        if not states.contains(Atspi.StateType.SHOWING):
            return
        role = node.get_role_name()
        name = clean(node.get_name())
        focusable = "1" if states.contains(Atspi.StateType.FOCUSABLE) else "0"
        out.append("\t".join(["object", role, name, focusable]))
        if node.get_role() != Atspi.Role.TABLE:
            return
        table = Atspi.Table
        rows, columns = table.get_n_rows(node), table.get_n_columns(node)
        out.append("\t".join(["table", name, str(rows), str(columns)]))
        for column in range(columns):
            out.append("\t".join(["heading", name, str(column),
                                  clean(table.get_column_description(node, column))]))
        for row in range(rows):
            selected = "1" if table.is_row_selected(node, row) else "0"
            for column in range(columns):
                cell = table.get_accessible_at(node, row, column)
                out.append("\t".join(["cell", name, str(row), str(column),
                                      clean(cell.get_name()), selected]))

    walk(program, visit)


def main():
    pid, output, steps = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    program = find_program(pid)
    if program is None:
        return 2
    while steps:
        if steps[0] != "select" or not select(program, steps[1], int(steps[2])):
            return 3
        steps = steps[3:]
    lines = []
    describe(program, lines)
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
