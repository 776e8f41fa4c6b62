#!/usr/bin/env python3
"""check-includes on small planted trees: each case is a tree and the faults it must name."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]

CASES = [
    ("the floors in order pass", {
        "shell/display.cpp": '#include "shell/display.h"\n#include "host/i_video.h"\n',
        "quiz/quiz.cpp": '#include "board/board.h"\n#include <vector>\n#include "local.h"\n',
        "host/sdl/main.cpp": '#include "app/program.h"\n#include "host/sdl/sdl_host.h"\n',
    }, []),
    ("an upward include is named with its file, line and both folders", {
        "board/render.cpp": '#include "board/render.h"\n\n#include "quiz/quiz.h"\n',
    }, ["board/render.cpp:3: board includes quiz, a floor above it"]),
    ("only a back-end's main.cpp may include app", {
        "host/common/beside.cpp": '#include "app/program.h"\n',
        "host/sdl/main.cpp": '#include "panel/panel.h"\n',
    }, ["host/common/beside.cpp:1: host includes app, a floor above it",
        "host/sdl/main.cpp:1: host includes panel, a floor above it"]),
    ("a folder on no floor, and an include of one", {
        "extra/thing.cpp": '#include "host/i_video.h"\n',
        "app/program.cpp": '  #  include "extra/thing.h"\n',
    }, ["app/program.cpp:1: app includes extra/thing.h, of no floor",
        "extra/thing.cpp: folder extra is on no floor"]),
]

failed = 0
for name, files, want in CASES:
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            file = pathlib.Path(root, path)
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
        run = subprocess.run([CHECK, root], capture_output=True, text=True)
        said = run.stderr.splitlines()
        if said != want or run.returncode != (1 if want else 0):
            failed += 1
            print(f"FAIL {name}: status {run.returncode}, said {said}, wanted {want}")
sys.exit(1 if failed else 0)
