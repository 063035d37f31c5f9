#!/usr/bin/env python3
"""Writes docs/performance.md (to stdout) from the raw outputs of scripts/bench.sh."""
import json
import os
import platform
import statistics
import subprocess
import sys

out = sys.argv[1]


def bench(name):
    with open(os.path.join(out, name + ".json")) as f:
        data = json.load(f)
    return data["context"], {b["name"]: b for b in data["benchmarks"]}


def read(name):
    with open(os.path.join(out, name)) as f:
        return f.read().split()


def fmt(v, digits=1):
    return f"{v:,.{digits}f}"


def machine(context):
    try:
        model = next(l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name"))
    except (OSError, StopIteration):
        model = platform.processor() or "unknown"
    compiler = subprocess.run(["c++", "--version"], capture_output=True, text=True).stdout.splitlines()[0]
    load = context.get("load_avg") or open("/proc/loadavg").read().split()[:3]
    load = ", ".join(f"{float(v):.1f}" for v in load)
    return [
        f"- CPU: {model}, {context.get('num_cpus', '?')} logical cores, benchmarks pinned to one",
        f"- System: {platform.system()} {platform.release()}; compiler: {compiler}; Release build",
        f"- Load average (1, 5, 15 minutes) as the level benchmarks ran: {load} (other work on the machine makes "
        "every time here longer; ratios measured in one run hold better than times)",
    ]


level_ctx, level = bench("LevelBench")
_, physics = bench("PhysicsBench")
_, render = bench("RenderBench")
_, pacing = bench("PacingBench")
_, prefs = bench("PrefStoreBench")
_, engine = bench("EngineBench")

lines = ["# Performance", "",
         "Written by `bash scripts/bench.sh`, which builds the release preset, runs every program in `bench/` and "
         "the window and memory measurements, and writes this file. Run it again to check the figures on another "
         "machine. Everything here is a benchmark; no test depends on a time.", "",
         "## The machine", ""] + machine(level_ctx) + [""]

lines += ["## Levels as played", "",
          "`LevelBench` plays each replay of `tests/fixtures/replays` from the start button to the next-level panel "
          "in the engine as the headless game runs it (a preference file on disk, no drawing). Frame times are "
          "of whole frames; allocations count every allocator (malloc, calloc, realloc and the aligned family are "
          "replaced in each benchmark program) and are taken after the level's first second. The first play of "
          "each level is a first-time player's, whose preference keys are new to the store, and is shown apart; "
          "the other columns are later plays on the same store. Per physics step: the engine's frames over their "
          "steps against the engine's own `b2World::Step` in place (Box2D's profile of the step the engine ran, "
          "on the same world at the same moment) and, as a second figure from a play of its own, raw Box2D "
          "stepping a fresh copy of the world (no contact listener) at every step of that play.", "",
          "| replay | frames | median µs | p99 µs | max µs | allocs, most in a frame | frames that allocate, a play | "
          "first play: most in a frame | engine µs/step | its step in place µs | engine / in place | "
          "copy's step µs | engine / copy |",
          "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
for key in ["level1", "level2", "level2_continue", "level3"]:
    b = next(v for k, v in level.items() if k.startswith("Replay/" + key + "/"))
    lines.append(f"| {key} | {fmt(b['frames'], 0)} | {fmt(b['frame_med_us'])} | {fmt(b['frame_p99_us'])} | "
                 f"{fmt(b['frame_max_us'])} | {fmt(b['allocs_max_frame'], 0)} | {fmt(b['alloc_frames'], 1)} | "
                 f"{fmt(b['first_play_allocs_max_frame'], 0)} | {fmt(b['engine_us_per_step'], 2)} | "
                 f"{fmt(b['in_place_us_per_step'], 2)} | {fmt(b['engine_over_in_place'], 2)} | "
                 f"{fmt(b['copy_us_per_step'], 2)} | {fmt(b['engine_over_copy'], 2)} |")
lines += ["", "The engine's side holds the whole game (behaviours, sensors, routines, the HUD, contact dispatch) "
          "and the in-place side Box2D's step alone in that same frame, so their ratio is what the game costs on "
          "top of its physics. The copy is not the same computation: a freshly built world has new contact and "
          "broad-phase memory and no warm-start impulses, so it steps faster than the game's aged world (and "
          "building it between frames evicts the engine's caches); it says what Box2D would cost from scratch, "
          "not what the engine adds.", ""]

lines += ["## Cost against the number of blocks", "",
          "Level 1 with a standing column of n clone blocks (`LevelBench` Column/n): 300 engine frames of one "
          "step each, back to back, against the same steps in place; the figures are the medians of five such "
          "runs, each on a level built afresh (one run of 300 frames at 20 blocks is 8 ms of timed work, and "
          "its ratio moves by a hundredth from run to run). The run fails unless every timed frame ran "
          "exactly one step and, after it, every body's object stood where Box2D put the body (the largest gap is "
          "0 in every row): so both sides computed the same step, and the ratio is what the engine adds to it. "
          "After the timed frames, apart from them (building a copy between timed frames evicts the engine's "
          "caches), the copy's step: a fresh copy of the world stepped once beside the engine's frame from the "
          "same state (with how far, in metres, the copy's bodies end from the engine's: the copy starts without "
          "warm-start impulses, so it does not compute the same step, and is only a second figure). Beside it, `PhysicsBench`: n boxes running right over ground "
          "through 30 sensors, the engine against raw Box2D with the same bodies, both stepped 100 times "
          "(`same_result` 1: both ran the same simulation to the bit). Goal: engine / in place at most 1.05.", "",
          "| blocks | contacts | engine µs/step | in place µs/step | engine / in place | object to body, m | "
          "copy µs/step | engine / copy | copy's largest gap, m | allocs a frame | boxes: engine µs | boxes: raw µs | "
          "engine / raw |",
          "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
columns = [20, 50, 200, 500, 1000]


def column(n):
    """The column's run at n blocks: the median of its repetitions where it has them."""
    runs = {k: v for k, v in level.items() if k.startswith(f"Column/{n}/")}
    return next((v for k, v in runs.items() if k.endswith("_median")), next(iter(runs.values())))


for n in columns:
    c = column(n)
    p = next((v for k, v in physics.items() if k.startswith(f"BM_PhysicsStep/{n}/")), None)
    boxes = (f"{fmt(p['engine_us'])} | {fmt(p['raw_us'])} | {fmt(p['engine_us'] / p['raw_us'], 2)}" if p
             else "– | – | –")
    lines.append(f"| {n} | {fmt(c['contacts'], 0)} | {fmt(c['engine_us_per_step'])} | "
                 f"{fmt(c['in_place_us_per_step'])} | {fmt(c['engine_over_in_place'], 3)} | "
                 f"{c['object_body_gap']:g} | {fmt(c['copy_us_per_step'])} | {fmt(c['engine_over_copy'], 2)} | "
                 f"{c['copy_position_gap']:.4f} | {fmt(c['allocs_per_frame'], 2)} | {boxes} |")
lines += ["", "Each clone block carries two triggers: `colllclone` (it slows and pulses the blocks it touches "
          "and records the one under the character) and `dust` (its particles on terrain, platforms and rocks). "
          "Their pairs with each other's triggers were already never made (`filterGroup` -1); the dust trigger's "
          "pair with the block under it is now left out too (the block's box in category 2, the dust's mask every "
          "other category; docs/physics.md). Measured in this column on one core before and after that change "
          "(same build otherwise, one run each): 500 blocks 6,655 contacts and 1,922 µs in place → 4,354 and "
          "1,477 µs; 1000 blocks 30,704 and 8,991 µs → 19,365 and 6,675 µs. The replays dump the same bytes.", "",
          "What the engine adds beyond Box2D's step (perf over the column's timed frames, release build with "
          "frame pointers): at 20 blocks about three quarters of it is the frame hooks (the character, the "
          "camera, the coach, animators, particle systems, each block's check against the character), the rest "
          "the copy of bodies to their objects and the contact walk. Most of it is memory, not arithmetic: each"
          " hook and each body is a behaviour, an object and a Box2D body apart on the heap. The engine used to"
          " walk every behaviour twice a step and tell every touching solid pair that it still touched; now "
          "each hook has its own list, and since the last figures: a stopped, empty particle system (a block's "
          "dust, nearly always) is passed by without a call until it plays again; whether a touching pair has "
          "anyone to hear that it continues is kept on its record; `get<T>` makes no `dynamic_cast` for a final"
          " type (the camera's, the coach's and the animators' lookups each frame went through the C++ "
          "runtime's class walk); animators keep the parts they write; the tag index is a list by tag number; "
          "the copy after the step walks only the bodies not static in Box2D (docs/engine.md, docs/physics.md)."
          " Alternating runs, pinned to one core, three each, on a shared machine: 20 blocks 1.087–1.089 → "
          "1.050–1.054, 50 blocks 1.061–1.063 → 1.036, 200 blocks 1.040–1.041 → 1.023–1.024, 500 blocks "
          "1.023–1.024 → 1.013–1.014, 1000 blocks 1.017–1.019 → 1.009–1.010. At 20 blocks what is left, about "
          "1.2 µs against a 25 µs step, is the level's own hooks and the blocks' checks, each a few cache "
          "misses; prefetching the next hooks' behaviours and objects, and laying an object's hot fields in one"
          " cache line, measured no better, so neither was kept.", "",
          "Two more cuts from that work, measured on one core against the build before them, ten alternating "
          "runs each (medians, this session; the machine was busy with a build on other cores): `get<T>` of a "
          "final component type compares the object's first eight component types held side by side in the "
          "object (no allocation) instead of visiting each component and its table; an animator works out its "
          "clip's length once when the clip starts instead of reading the ends of four key lists and the frame "
          "list every frame. 20 blocks 1.049 → 1.047 (types) → 1.047 (lengths), 50 blocks 1.035 → 1.034 → "
          "1.035: a fifth of a percent at 20 blocks, not the margin the goal wants. Tried and left out because "
          "no run showed a gain: fetching frame-hook entries and their objects a few ahead (20 blocks 1.048 "
          "against 1.047), and fetching the moving bodies' objects ahead in the body→object copy (1.051, "
          "worse). A perf profile of 20,000 frames at 20 blocks puts 87 % of the samples in Box2D; the engine's"
          " own share is spread thin (the frame-hook walk's check of each object's shown flag, the blocks' "
          "check against the character, the body→object copy, the contact compaction, reference lookups), none "
          "above 0.7 % of the samples.", "",
          "From about 500 blocks in one standing column Box2D's solver outgrows its own 100 KB stack "
          "allocator and takes the rest from the heap every step, on the raw side as much as on the engine's: "
          "that is the allocation at 500 and 1000.", ""]

hud = render["LabelsChangingEveryFrame/iterations:1"]
levels = [v for k, v in sorted(((k, v) for k, v in render.items() if k.startswith("LevelFrameSoftware1080p/")),
                               key=lambda kv: int(kv[0].split("/")[1]))]
lines += ["## Drawing", "",
          "Software frames at 1920x1080 (SDL's software renderer, the path of `--screenshot` and of a window "
          "without a GPU): each level at frame 600, played by its replay where `tests/fixtures/replays` has one "
          "(levels 1 to 3) and by the autoplay bot otherwise, backdrop and all, against `RenderBench`'s synthetic "
          "frame (300 sprites, 30 labels over sliced panels, two particle systems) measured in the same run. "
          "Beside it what the renderer counted in the level's frame (docs/presentation.md: a draw call is a run of "
          "consecutive draws of one kind, texture and blending, as a batching GPU backend sends them; screens "
          "blended are the pixels drawn with blending on over the screen's) and the heap allocations of a frame. "
          "Goals: a level's frame at most 1.2 times the synthetic one, no allocation, at most 30 draw calls and "
          "1.6 screens blended.", "",
          "| level | level ms | synthetic ms | level / synthetic | draw calls | SDL draws | texture switches "
          "| screens blended | allocs a frame |", "|---|---|---|---|---|---|---|---|---|"]
for n, r in enumerate(levels, 1):
    lines.append(f"| {n} | {fmt(r['level_ms'], 2)} | {fmt(r['synthetic_ms'], 2)} | {fmt(r['level_over_synthetic'], 2)} "
                 f"| {int(r['draw_calls'])} | {int(r['sdl_draws'])} | {int(r['texture_switches'])} "
                 f"| {fmt(r['screens_blended'], 2)} "
                 f"| {fmt(r['allocs/frame'], 1)} |")
lines += ["", "Opaque art is copied without blending, tinted sprites are tinted once into textures of their own "
          "(SDL's software renderer took its slowest blit, `Modulate_Blend`, for every tinted copy: the tinted "
          "sky and hills cost levels 2 and 3 2.2 to 2.5 times the synthetic frame in one run of the code before that change, "
          "level 1 1.4), and a stretched copy that blends, is tinted or reaches past the screen goes through one "
          "scratch target kept by the renderer instead of a surface SDL makes and frees for every copy. "
          "SDL draws are the calls before merging.", "",
          "Sprites of at most 256 px a side are packed onto 1024x1024 atlas pages as they are first drawn, each "
          "with a one-pixel border copied from its own edges, so copies of different sprites in a row share a "
          "texture and make one call; the screenshots are the same to the byte with and without the pages. In one "
          "run of the code before them the level frames made 25 to 32 draw calls with 22 to 29 texture switches. "
          "The sky is cut where full-width opaque art drawn after it (the ground's depth, the opaque foot of the "
          "hills) hides it: with the clouds layer added and the whole sky drawn, the level frames took 0.95 to 1.03 "
          "times the synthetic frame in one run, 0.66 to 0.78 with the cut.", "",
          "Label text is drawn from glyph pages (docs/presentation.md, Text): each glyph rendered once per face "
          "and packed, a label a run of copies from one page, so consecutive labels make one call. In one run of "
          "the code before them, beside the code after, the level frames made 19 to 25 draw calls with 15 to 17 "
          "texture switches, 16 to 22 with 12 to 13 after.", "",
          "A HUD of 12 labels at 56 px (every third outlined, every fourth shrunk to fit its rect), drawn in "
          "software at 1920x1080 (`RenderBench`'s `LabelsChangingEveryFrame`): medians of 120 frames with the "
          "texts unchanged, changing every frame (numbers counting up, a countdown), and unchanged in a dark "
          "colour, in one run.", "",
          "| unchanged ms | changing ms | changing / unchanged | dark / unchanged | draw calls | allocs a frame |",
          "|---|---|---|---|---|---|",
          f"| {fmt(hud['unchanged_ms'], 2)} | {fmt(hud['changing_ms'], 2)} | {fmt(hud['changing_over_unchanged'], 2)} "
          f"| {fmt(hud['coloured_over_unchanged'], 2)} | {int(hud['draw_calls'])} | {fmt(hud['allocs/frame'], 1)} |", "",
          "A changed text is laid out again from glyphs already on the page: nothing is rendered, uploaded or "
          "allocated. With a texture per label (the code before the glyph pages, the same case in one run beside "
          "it) the HUD took 1.68 to 1.70 ms unchanged and 1.91 to 1.92 ms changing (1.13 to 1.16 times), with "
          "162 allocations and 16 draw calls a frame. The dark labels cost what SDL's software renderer's "
          "modulating blit costs over the glyphs' pixels (it took 2.36 to 2.39 times over whole label textures "
          "before); the GPU paths send the colour with the vertices, and copies of any colour batch.", "",
          "SDL's software renderer still makes a temporary surface for every blended triangle (particles, the "
          "character's trail) and every turned or mirrored copy, and frees it after the draw: 177 to 255 heap "
          "allocations a frame. SDL's memory now comes from lists of freed blocks the engine keeps per size class "
          "(`render/SdlMemory.h`, installed before SDL allocates anything), so a steady frame takes those "
          "surfaces from blocks the frames before it freed; the count above is of every allocator in the "
          "program, after three frames that make textures and text.", "",
          "Every copy is cut to the screen before SDL sees it (whole texels at the same scale), so the "
          "software renderer no longer scales level 1's backdrop (a 512x256 texture stretched to 19200x2880 px) "
          "through a 221 MB temporary surface; tiled sprites walk only their visible tiles.", "",
          "Headless peak memory at frame 600 of each replay, without and with `--screenshot` (goal: the screenshot "
          "adds at most 40 MB):", "",
          "| level | peak without | peak with screenshot | added | run with screenshot |", "|---|---|---|---|---|"]
for n in [1, 2, 3]:
    no = read(f"mem-{n}-no.txt")
    yes = read(f"mem-{n}-yes.txt")
    lines.append(f"| {n} | {fmt(int(no[0]) / 1024)} MB | {fmt(int(yes[0]) / 1024)} MB | "
                 f"{fmt((int(yes[0]) - int(no[0])) / 1024)} MB | {yes[1]} s |")
lines += ["", "The screenshot's software renderer keeps a copy of every sprite it draws as its own texture. "
          "The clouds and hills drawn at twice the density (2048x320 and 1024x512 against the 512x256 hills "
          "before) take about 8 MB more, decoded and as software textures, and the atlas pages (4 MB each) hold "
          "some room not yet filled; before them a screenshot added 30 to 31 MB. The glyph pages (1 MB each, one "
          "for level 1's screens) replaced a texture per label: about 1 MB more at the peak, in runs beside the "
          "code before them.", ""]

pc, pf, pm = (pacing[n + "/iterations:1"] for n in ["PacedByCounter", "PacedByCounterFixedMargin",
                                                     "PacedByWholeMilliseconds"])


def pacing_row(name, b):
    return (f"| {name} | {fmt(b['interval_med_ms'], 2)} | {fmt(b['interval_p99_ms'], 2)} | "
            f"{fmt(b['interval_max_ms'], 2)} | {fmt(b['over_17.2ms'], 0)} | {fmt(b['over_17.2ms_work_fit'], 0)} | "
            f"{fmt(b['wait_cpu_ms_per_frame'], 2)} |")


lines += ["## Frame pacing without vsync", "",
          "`PacingBench`: 240 frames whose work takes 2 to 13 ms, paced to 60 Hz. `FramePacer` (the window's) "
          "keeps deadlines a period apart by the performance counter, sleeps to a margin short of the deadline "
          "and watches the counter for the rest; the margin follows how late the sleeps wake (up at once to twice "
          "a late wake-up, a 128th of the way down a frame), between 0.3 and 1 ms; it starts at 1 ms, so in the "
          "bench's four seconds it comes only part of the way down on a quiet machine. Beside it in the same run: the same pacer with "
          "the margin held at 1 ms (as it was before), and the old way, sleeping the whole milliseconds left. "
          "The last column is the CPU time the wait spent on the core each frame (the thread's CPU clock). "
          "Goal: p99 interval at most 17.2 ms.", "",
          "| pacing | median ms | p99 ms | max ms | intervals over 17.2 ms | of those, the work left room | "
          "wait on the core, ms a frame |",
          "|---|---|---|---|---|---|---|",
          pacing_row("performance counter, margin following the wake-ups (now)", pc),
          pacing_row("performance counter, 1 ms margin (before)", pf),
          pacing_row("whole-millisecond delay (older)", pm),
          "", "It runs unpinned: pinned to a core that other programs share, every sleep wakes late. On a loaded "
          "machine the work itself is cut off the core now and then; the sixth column counts the late intervals "
          "whose work, as measured, still left 2 ms of the frame, which are the pacer's own.", ""]

firsts = {"baseline": [], "game": [], "content": [], "floor": []}
for line in open(os.path.join(out, "first-present.txt")):
    name, us = line.split()
    firsts[name].append(int(us) / 1000)
bm, gm = statistics.median(firsts["baseline"]), statistics.median(firsts["game"])
cm, fm = statistics.median(firsts["content"]), statistics.median(firsts["floor"])
rb, rg = int(read("rss-baseline.txt")[0]) / 1024, int(read("rss-game.txt")[0]) / 1024
lines += ["## The first frame in a window", "",
          "Under Xvfb (its GL renderer is llvmpipe), against `bench/MinimalWindow`, a bare SDL program that opens "
          "a window with a renderer and presents once, in the same run: exec to the first present (a preloaded "
          "`SDL_RenderPresent` notes the time; median of 10 runs each, interleaved), and peak memory over 120 "
          "frames. The game reads the start scene, opens its window while that scene's art decodes on a second "
          "thread, and presents the scene drawn: its first present is its first frame with content. The content "
          "row counts only a present whose middle row and column are not all one colour (read back before the "
          "present), whichever present it is. Goals: first present and memory at most 1.3 times the bare "
          "program's, the first frame with content at most 1.2 times its first present.", "",
          "| | bare SDL | game | game / bare |", "|---|---|---|---|",
          f"| exec to first present | {fmt(bm)} ms | {fmt(gm)} ms | {fmt(gm / bm, 2)} |",
          f"| exec to first frame with content | {fmt(bm)} ms | {fmt(cm)} ms | {fmt(cm / bm, 2)} |",
          f"| peak memory, 120 frames | {fmt(rb)} MB | {fmt(rg)} MB | {fmt(rg / rb, 2)} |", "",
          "For scale, `bench/FloorWindow` (the floor program of the CPU section below: the same window, one "
          "opaque texture the size of the window made and drawn over it once) reaches its first frame with "
          f"content at {fmt(fm)} ms, {fmt(fm / bm, 2)} times the bare program's first present, in the same "
          "runs (the bare program draws nothing, so it meets none of llvmpipe's first-draw costs).", "",
          "Where the memory goes (`/proc/PID/smaps` of both programs in the steady frames of level 1, and heaptrack for the blocks still held there; one session, 138.0 to 138.8 MB against the bare program's 100.4 MB): the pages of libLLVM that llvmpipe touches to compile the shader variants a real frame needs (textures, blending, geometry) add about 11 MB over the bare clear; the heap about 12 MB: the clouds' and hills' textures as llvmpipe holds them (4.7 MB), the glyph page (1 MB), a 1 MB buffer Mesa keeps after the first texture upload, the fonts and their kerning tables (about 2 MB), the ten sprites level 1 decodes ahead for its later screens and particles and has not drawn yet (1 MB), and the engine, scene and store; other anonymous mappings 6 MB: the one atlas page (4 MB) and the art thread's heap; and the further shared libraries the game maps about 9 MB (SDL_mixer's decoders and FluidSynth's chain about 2 MB, SQLite 1.2 MB, HarfBuzz and FreeType 1.5 MB, the game itself 1.5 MB, SDL_image's decoders beyond PNG about 0.6 MB). A GPU driver keeps the libLLVM pages and the textures outside the process. `bench/FloorWindow`, one textured full-screen quad a frame, peaks at 121.3 MB in the same session (1.21 times the bare program) and maps the same 11 MB more of libLLVM: they come with the first textured draw, not with the game. Two cuts since the figures before: the atlas packer put sprites in rows in the order they were first drawn, tall and short ones taking turns, which left every level a second page filled by an eighth; a page is now cut into shelves of one height, a sprite going onto the shelf that wastes least, and each level's sprites take one page (4 MB less). The sky's texture, a gradient with a glow that is only ever stretched, is drawn at 128 x 64 instead of 512 x 256 (no pixel of a level's screenshot moves by more than one level in 255, none of the start screen's by more than four) and shares that page (0.5 MB less); and on a GPU renderer the blocks SDL kept from decoding go back to the heap once a sprite is uploaded (0.4 MB; only the software renderer reuses them). In one session, `bash scripts/bench.sh window` with five rounds: 139.5 MB against the bare 96.9 MB (1.44) before, 135.0 against 96.8 MB (1.39) after. What is left for the goal of 1.3 is mostly llvmpipe's (libLLVM's pages, the textures in the driver's memory); the hills' top 188 rows are transparent (0.75 MB as a texture), and decoding PNG through libpng alone would leave SDL_image's other decoders unmapped (about 0.6 MB).", "",
          "Where the start-up goes (timestamps from exec, title scene, its privacy panel shown): the game reaches `main` some 2.5 ms after the bare program, for the shared libraries it maps that the bare program does not (SDL_mixer's load on the art thread); its store, engine, type registry and start scene take 2 to 3 ms; the window and renderer as long as the bare program's (about 100 ms), while the art thread decodes the scene's sprites (about 35 ms) and rasterizes its labels' glyphs with SDL_ttf (about 16 ms: every label of the scene, at the size the UI draws it on that screen, into a glyph atlas that has no renderer yet and hands its images to the renderer's). Then the first draw, about 30 ms: a walk of the frame that draws nothing makes its textures first (about 6 ms: the sprites, a 1024 x 1024 atlas page of which takes 2.8 ms, the glyph page), since a texture made mid-frame makes SDL send the draws queued so far; llvmpipe's first textured draw (about 8 ms, the same whether the frame has one blend state or two: the shader variants are found in Mesa's disk cache at about 0.7 ms each, the rest is the first draw's own set-up); its rasterizer threads drawing the frame (5 to 10 ms); and the present. The bare program draws nothing, so it pays none of the draw. Where an opaque UI image covers the whole output (the menu's privacy panel has one), neither the world nor the elements under it are drawn or uploaded: the title's first frame went from 1.81 to 0.58 screens blended and from 17 to 10 draw calls, its screenshots byte for byte the same. In one session, interleaved, 12 runs each, the machine shared: the first frame with content at 1.37 times the bare first present before these changes (168 ms), 1.22 after (150 ms); from 1.45 (8 rounds of `bash scripts/bench.sh window`) at the start of that session. What is left over the bare program is llvmpipe's first textured draw and the pixels of the frame itself, which a real GPU does in a fraction of the time. The glyphs cost memory: the art thread rasterizes every label of the scene, the ones its first frames never show too (a level's pause, shop and end panels), so it closes each face when done (a face holds its font's tables; a drawn one opens again on its first draw) and gives their heap back, keeps a glyph as a byte of alpha a pixel, and what the first frame did not draw is freed after it: level 1's peak over 120 frames, in one session, 143.0 MB before these changes, 153.1 MB with the first version, 147.7 MB now (145.2 MB without the text preload). Opening the sound device after the first present instead of before it was measured and left out: with the bench's dummy driver, 8 rounds of `bash scripts/bench.sh window` interleaved in one session (the machine loaded), 1.38 and 1.40 with it against 1.37 and 1.34 without (about 150 ms, bare program about 110 ms), within the runs' noise; a real sound server may take longer to open, which this bench does not see. `bash scripts/bench.sh window` runs only this section, `BENCH_ROUNDS` times, and prints the medians.", ""]

# name frames user sys wall, per run; a round is one short and one long run of each.
runs = {}
for line in open(os.path.join(out, "window-cpu.txt")):
    parts = line.split()
    if len(parts) == 5:
        runs.setdefault((parts[0], int(parts[1])), []).append([float(v) for v in parts[2:]])


def play_rates(name):
    """CPU seconds per second of play and frames per second, each round: long run minus short run."""
    short_n, long_n = sorted(n for (k, n) in runs if k == name)
    rates = []
    for s_run, l_run in zip(runs[(name, short_n)], runs[(name, long_n)]):
        wall = l_run[2] - s_run[2]
        rates.append(((l_run[0] + l_run[1] - s_run[0] - s_run[1]) / wall, (long_n - short_n) / wall))
    return rates


floor_rates, game_rates = play_rates("floor"), play_rates("game")
cpu_ratios = [g[0] / f[0] for g, f in zip(game_rates, floor_rates)]
cpu_ratio = statistics.median(cpu_ratios)
lines += ["## CPU in a window", "",
          "Under Xvfb (llvmpipe draws on every core), CPU seconds (user and system, every thread) per second of "
          "play: the game on level 1 played by its replay at 1920x1080 against `bench/FloorWindow`, which opens "
          "its window and renderer as the game does and draws one opaque full-screen textured quad a frame. "
          "Each program runs 240 and 960 frames; the difference of the two runs leaves out start-up. Three "
          "rounds, interleaved, in the same run. Goal: the game at most 2 times the floor.", "",
          "| round | floor: CPU s per s | floor: fps | game: CPU s per s | game: fps | game / floor |",
          "|---|---|---|---|---|---|"]
for i, (f, g) in enumerate(zip(floor_rates, game_rates), 1):
    lines.append(f"| {i} | {fmt(f[0], 2)} | {fmt(f[1], 1)} | {fmt(g[0], 2)} | {fmt(g[1], 1)} | {fmt(g[0] / f[0], 2)} |")
lines += ["", "Where the game's CPU goes (`perf record` of the game in the same window, 400 frames of level 1): "
          "about 97 % in llvmpipe's rasterizer threads (its JIT-compiled fragment code), 3 % on the game's own "
          "thread (the frame, SDL's batching, the present). The window paces by vsync, which Xvfb honours (60 "
          "presents a second), so no frame is drawn twice and no thread waits on the core: what is left is the "
          "pixels the game draws and blends a frame, beside the floor's one screen copied without blending.", ""]

lines += ["## What still allocates", "",
          "After the level's first second, the frames that still allocate in the replays above are rare events, "
          "each once or a few times a level:", "",
          "- the first write ever of a preference key (its entry in the store's table; a returning player's keys "
          "exist already: the first-play column);",
          "- the level-complete message written into the HUD labels (a text longer than the label held), and a "
          "button click, which copies the button's bindings before calling them;",
          "- a replay's `click` event, which looks the button up by name (the script's work, not the game's);",
          "- Box2D growing its broad-phase tree or pair buffer past their largest size so far;",
          "- a tag first used after load (interned once per run).", ""]

def goals():
    def verdict(ok):
        return "holds" if ok else "**missed**"

    worst_level = max(levels, key=lambda v: v["level_over_synthetic"])
    most_allocs = max(v["allocs/frame"] for v in levels)
    most_calls = max(int(v["draw_calls"]) for v in levels)
    most_blended = max(v["screens_blended"] for v in levels)
    added = max(int(read(f"mem-{n}-yes.txt")[0]) - int(read(f"mem-{n}-no.txt")[0]) for n in [1, 2, 3]) / 1024
    worst_column = max((column(n) for n in columns),
                       key=lambda v: v["engine_over_in_place"])
    rows = [("pacing: p99 interval at most 17.2 ms", pc["interval_p99_ms"] <= 17.2,
             f"{fmt(pc['interval_p99_ms'], 2)} ms"),
            ("software drawing: every level's frame at most 1.2 times the synthetic one",
             worst_level["level_over_synthetic"] <= 1.2, f"at most {worst_level['level_over_synthetic']:.3f} times"),
            ("software drawing: no allocation in a level's frame", most_allocs == 0,
             f"at most {fmt(most_allocs, 1)} a frame"),
            ("at most 30 draw calls in a level's frame at 1920x1080", most_calls <= 30, f"at most {most_calls}"),
            ("at most 1.6 screens blended in a level's frame at 1920x1080", most_blended <= 1.6,
             f"at most {fmt(most_blended, 2)}"),
            ("a screenshot adds at most 40 MB", added <= 40, f"at most {fmt(added)} MB"),
            ("engine frame at most 1.05 times its own step in place at 20 to 1000 blocks",
             worst_column["engine_over_in_place"] <= 1.05,
             f"at most {worst_column['engine_over_in_place']:.3f} times"),
            ("exec to first present at most 1.3 times the bare SDL program's", gm / bm <= 1.3,
             f"{fmt(gm / bm, 2)} times"),
            ("exec to first frame with content at most 1.2 times the bare SDL program's first present",
             cm / bm <= 1.2, f"{fmt(cm / bm, 2)} times"),
            ("peak memory at most 1.3 times the bare SDL program's", rg / rb <= 1.3, f"{fmt(rg / rb, 2)} times"),
            ("CPU per second of play in a window at most 2 times the floor program's", cpu_ratio <= 2,
             f"{fmt(cpu_ratio, 2)} times")]
    return (["## The goals on this machine", "", "| goal | measured | |", "|---|---|---|"] +
            [f"| {g} | {m} | {verdict(ok)} |" for g, ok, m in rows] + [""])


si = prefs["BM_SetInt"]
fr = engine["FrameWithIdleBehaviours/1000"]
lines += ["## Smaller figures", "",
          f"- A preference write (`PrefStoreBench`, one transaction in WAL): {fmt(si['real_time'] / 1000, 1)} µs, "
          f"{fmt(si['allocs_per_write'], 2)} allocations (SQLite's memory comes from blocks it freed before).",
          f"- An engine frame with 1,100 idle behaviours (`EngineBench`): {fmt(fr['real_time'], 1)} µs, "
          f"{fmt(fr['allocs_per_frame'], 2)} allocations a frame.", "",
          ] + goals() + ["## Commands", "",
          "    bash scripts/bench.sh                      # everything, then this file",
          "    build/release/bench/LevelBench             # any one program, Google Benchmark options apply",
          "    build/release/bench/LevelBench --benchmark_filter=Column", ""]
print("\n".join(lines))
