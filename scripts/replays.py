#!/usr/bin/env python3
"""Writes the level replays of tests/fixtures/replays anew from the autoplay
bot's recorded runs, after a change to levels 1 to 3 or to the physics.

    python3 scripts/replays.py [BUILD_DIR]      (default build/debug)

A recording (--autoplay --record) holds presses and releases at screen
positions; the replays name their buttons instead (a click finds its button at
any screen size): a press off the screen centre is PLAY (startgame) at the
start of a level and NEXT (loadnextlevel) on its panel, in turn. A centre press
is a tap, or a hold of as many frames as the finger stayed down.

It prints the coins each run ends with: tests/shop/ShopReplayTest.cpp checks
them, so update its figures when they change.
"""
import atexit
import functools
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "fixtures", "replays")
BUILD = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "debug")
GAME = os.path.join(BUILD, "src", "blockstep")
WIDTH, HEIGHT = 1920, 1080
TMP = tempfile.mkdtemp(prefix="blockstep-replays-")
atexit.register(shutil.rmtree, TMP, True)


def game(args, data):
    """Runs the game headless from a fresh data folder; returns its final dump."""
    dump = os.path.join(TMP, "dump.json")
    shutil.rmtree(data, ignore_errors=True)
    r = subprocess.run([GAME, "--headless", "--data", data, "--size", f"{WIDTH}x{HEIGHT}", "--set", "privacy=1",
                        "--dump", dump] + args, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit(f"replays.py: {' '.join(args)}: {r.stderr.strip()}")
    with open(dump) as f:
        return json.load(f)


@functools.cache
def record(scene, frames, sets=()):
    """The bot's presses in a run from build index `scene`: (down frame, up frame, centre?)."""
    path = os.path.join(TMP, f"run{scene}.txt")
    args = ["--scene", str(scene), "--frames", str(frames), "--autoplay", "--record", path]
    for s in sets:
        args += ["--set", s]
    dump = game(args, os.path.join(TMP, "data"))
    events = []
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            frame, kind, x, y = line.split()
            events.append((int(frame), kind, float(x), float(y)))
    presses = []
    for down, up in zip(events[0::2], events[1::2]):
        assert down[1] == "down" and up[1] == "up", (down, up)
        presses.append((down[0], up[0], (down[2], down[3]) == (WIDTH / 2, HEIGHT / 2)))
    return presses, dump


def lines(presses, levels, offset=0):
    """Script lines for the runs of `levels` levels, each from PLAY to its NEXT
    (the last NEXT left out when `levels` is a count of level runs to stop at)."""
    out, buttons = [], 0
    for down, up, centre in presses:
        if centre:
            out.append(f"{down + offset} tap" if up == down + 1 else f"{down + offset} hold {up - down}")
            continue
        name = "startgame" if buttons % 2 == 0 else "loadnextlevel"
        buttons += 1
        if buttons > 2 * levels:
            break
        out.append(f"{down + offset} click {name}")
    return out


def write(name, comment, body):
    with open(os.path.join(OUT, name), "w") as f:
        f.write("".join(f"# {c}\n" if c else "#\n" for c in comment) + "\n".join(body) + "\n")
    print("wrote", name)


def next_frames(presses):
    return [down for down, _, centre in presses if not centre][1::2]


def level_replays():
    for n in (1, 2, 3):
        presses, _ = record(n, 60 * 70)
        body = [l for l in lines(presses, 1) if "loadnextlevel" not in l]
        write(f"level{n}.txt", [f"Level {n} from its start button to the next-level panel: the autoplay bot's run",
                                "(written by scripts/replays.py); a tap stacks one block, a hold a column (one",
                                "more block every 0.125 s)."], body)


def continue_replay():
    """Level 2 with the press over the dropped saw left out: a death, a continue
    from the gate before it, and the bot's later presses shifted by the frames
    the death and the continue took; the shift is the middle of those that
    finish the level with that one death."""
    presses, _ = record(2, 60 * 70)
    run = [l for l in lines(presses, 1) if "loadnextlevel" not in l]
    start, wall, saw, rest = run[0], run[1], run[2], run[3:]
    die = int(saw.split()[0])
    head = [start, wall + "                  # the one-block wall",
            f"{die + 84} click buttoncontinue   # the game-over panel is open by now",
            f"{die + 104} click Continuethenstart"]
    good = []
    for shift in range(106, 240, 2):  # its first press after the continue button
        body = head + [f"{int(l.split()[0]) + shift} {' '.join(l.split()[1:])}" for l in [saw] + rest]
        script = os.path.join(TMP, "continue.txt")
        with open(script, "w") as f:
            f.write("\n".join(body) + "\n")
        d = game(["--scene", "2", "--frames", str(60 * 70), "--script", script, "--set", "Continuegame=2"],
                 os.path.join(TMP, "data"))
        deaths = sum(1 for s in d["events"]["sounds"] if s["clip"] in ("die", "stuck"))
        if d["prefs"].get("currentscene0") == 3 and deaths == 1:
            good.append(shift)
    if not good:
        sys.exit("replays.py: no shift of level 2's presses finishes it after the continue")
    shift = good[len(good) // 2]
    body = head + [f"{int(l.split()[0]) + shift} {' '.join(l.split()[1:])}" for l in [saw] + rest]
    write("level2_continue.txt",
          ["Level 2 with a death: fire mode on, but no block over the saw that drops",
           "(fire mode does not save the character from a saw), a continue from the",
           f"last score gate passed, then the rest of level2.txt {shift} frames later (any",
           f"shift from {good[0]} to {good[-1]} frames finishes the level; scripts/replays.py)."], body)


def shop_replays():
    presses, _ = record(1, 60 * 90)
    nexts = next_frames(presses)
    level3 = nexts[1] + 2
    shop = [f"{level3 + 8} click personnageselect",
            f"{level3 + 18} click AP1",
            f"{level3 + 28} click P1               # the button beneath, now reachable",
            f"{level3 + 38} click selectiondupersonnage   # reloads level 3",
            f"{level3 + 48} click startgame",
            f"{level3 + 88} tap                    # one block"]
    write("shop_character.txt",
          ["Coins earned in levels 1 and 2 buy character 1 at the start of level 3; it is",
           "selected and confirmed, and the reloaded level 3 runs it with its own blocks.",
           "Levels 1 and 2 as the bot played them in one run (scripts/replays.py), then",
           f"level 3 from frame {level3}: the character shop."], lines(presses, 2) + shop)
    print(f"  play it to frame {level3 + 132}")

    presses, _ = record(2, 60 * 70, ("Jetons=200",))
    level3 = next_frames(presses)[0] + 2
    shop = [f"{level3 + 8} click Plateformeselection",
            f"{level3 + 18} click AP1",
            f"{level3 + 28} click P1",
            f"{level3 + 38} click selectiondupersonnage1   # reloads level 3"]
    write("shop_platform.txt",
          ["With 200 coins from earlier runs (--set Jetons=200), level 2 (build index 2)",
           "earns the rest of platform 1's price; at the start of level 3 it is bought,",
           "selected and confirmed, and the reloaded level 3 shows it on its platforms",
           "and its destructible obstacles. Level 2 as the bot played it (scripts/replays.py),",
           f"then level 3 from frame {level3}: the platform shop."], lines(presses, 1) + shop)
    print(f"  play it to frame {level3 + 68}")


def coins():
    """The balance the bot's run of level n ends with on its panel, from a fresh store."""
    got = []
    for n in (1, 2):
        presses, _ = record(n, 60 * 70)
        d = game(["--scene", str(n), "--frames", str(next_frames(presses)[0] - 1), "--autoplay"],
                 os.path.join(TMP, "data"))
        got.append(d["prefs"].get("Jetons"))
    print("coins at the next-level panel of levels 1 and 2:", *got)


if __name__ == "__main__":
    if not os.access(GAME, os.X_OK):
        sys.exit(f"replays.py: {GAME}: no game binary; build first (cmake --build --preset debug)")
    level_replays()
    continue_replay()
    shop_replays()
    coins()
