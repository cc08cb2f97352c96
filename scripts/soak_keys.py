#!/usr/bin/env python3
"""Random key batches through the headless vexa binary, in parallel chains.

Each chain runs its batches one after the other in its own folder: a batch starts from the
VEXA.MEM the one before saved (the first from a cold start) and ends with EXIT. After each
batch it checks the exit status, that standard error holds no sanitizer report (nor anything
else), that VEXA.MEM has its full size and that the next batch starts warm. A batch that fails
a check is kept in the findings folder with its seed, script, the memory file it started from
and what it printed. At the end the keys, batches, contexts reached and findings are printed.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

WARM_START = ("\nVEXA PC EMULATION         V1.1\n"
              "\n  Loading VEXA.MEM Constant Memory file...\n")
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                   "runtime error:")


def header_constant(path, name):
    """The value of `inline constexpr int NAME = VALUE;` in a source header."""
    with open(os.path.join(ROOT, path)) as f:
        m = re.search(r"constexpr\s+\w+\s+%s\s*=\s*(0x[0-9A-Fa-f]+|\d+)" % name, f.read())
    if not m:
        sys.exit("soak: %s not found in %s" % (name, path))
    return int(m.group(1), 0)


def context_names():
    """Context numbers to their names, from the core's table of contexts."""
    names = {}
    with open(os.path.join(ROOT, "src/core/base/contexts.h")) as f:
        for m in re.finditer(r"constexpr uint8_t k(\w+) = (\d+);", f.read()):
            if m.group(1) not in ("Consumed", "NumberMask"):
                names[int(m.group(2))] = m.group(1)
    return names


HEADER = header_constant("src/shell/memory_file.h", "kMemoryHeaderSize")
FILE_SIZE = header_constant("src/shell/memory_file.h", "kMemoryFileSize")
CONTEXT = header_constant("src/core/memory/ram_map.h", "kContext")

FACE_KEYS = ["Y=", "RANGE", "ZOOM", "TRACE", "GRAPH", "2nd", "INS", "DEL", "LEFT", "UP",
             "ALPHA", "X|T", "MODE", "DOWN", "RIGHT", "MATH", "MATRX", "PRGM", "VARS", "CLEAR",
             "X^-1", "SIN", "COS", "TAN", "^", "X^2", "EE", "(", ")", "/", "LOG", "7", "8", "9",
             "*", "LN", "4", "5", "6", "-", "STO", "1", "2", "3", "+", "0", ".", "(-)",
             "ENTER"]
PC_CALC_KEYS = ["{F1}", "{F2}", "{F3}", "{F4}", "{F5}", "{F7}", "{Ins}", "{Del}", "{S-Up}",
                "{S-Down}", "{S-Left}", "{S-Right}", "{Up}", "{Down}", "{Left}", "{Right}"]
TYPED = list("0123456789+-*/^().ABCXYZ@\",? ")
ALPHA_TYPED = set("ABCXYZ@\",? ")
PASTES = ["1+2\\n", "sin 1", "2->A\\n", "Ans*2\\n", "X^2", "1.5e~3\\n", "[A]",
          "Disp A", "(1,2)", "\\n\\n"]
DISPLAY_KEYS = ["{key UP}", "{key DOWN}", "{key LEFT}", "{key RIGHT}", "{key ENTER}",
                "{S-Up}", "{S-Down}", "{S-Left}", "{S-Right}", "=", "{Up}", "{Down}", "{Left}",
                "{Right}", "{F6}", "7"]
# ESC leaves the utility screen (or a dialog in it), so it comes only in the sequence that leaves.
UTILITY_KEYS = ["{Up}", "{Down}", "{Left}", "{Right}", "{Enter}", "A", "1", "@", "Y",
                "N", "R", "{Down}{Enter}", "{Up}{Enter}"]
SECOND = ("{F6}", "{key 2nd}")
# Ways into the deeper screens that single random keys seldom find: the matrix, data and
# program editors, a program run, a program that asks for input.
DEEP = ["{key MATRX}{S-Right}1", "{key MATRX}{S-Right}2", "{key MATRX}{S-Right}3",
        "{key 2nd}{key MATRX}{S-Right}{S-Right}1", "{key PRGM}{S-Right}1", "{key PRGM}{S-Right}A",
        "{key PRGM}1=", "{key PRGM}A=", "{break}{key PRGM}1=",
        "{key PRGM}{S-Right}1{key DOWN}{key PRGM}{S-Right}2A={key 2nd}{key CLEAR}{key PRGM}1="]


class Batch:
    """The script of one batch: `keys` random keys, a RAM sample every `sample` keys."""

    def __init__(self, seed, keys, sample, cold):
        self.rng = random.Random(seed)
        self.items = ["{Enter}{Esc}"] if cold else []
        self.view = "calc"        # calc, display or utility
        self.second = False       # a 2nd that the next key would take (ON would be OFF)
        self.samples = 0
        for n in range(1, keys + 1):
            self.items.append(self.key())
            if n % sample == 0:
                self.samples += 1
                self.items.append("{ram s%05d.ram}" % self.samples)
        if self.view == "utility":
            self.items.append("{Esc}{Esc}{Esc}")
        self.items.append("{ram end.ram}{F10}")

    def script(self):
        lines, line = [], ""
        for item in self.items:
            line += item
            if len(line) > 100:
                lines.append(line)
                line = ""
        lines.append(line)
        return "\n".join(lines) + "\n"

    def key(self):
        r = self.rng
        if self.view == "utility":
            if r.random() < 0.08:
                self.view = "calc_or_display"
                return "{Esc}{Esc}{Esc}"
            return r.choice(UTILITY_KEYS)
        if self.view == "calc_or_display":
            self.view = self.came_from
        if r.random() < 0.005:
            # A 2nd pending from before would make the ESC that follows leaving OFF.
            first = "0" if self.second and self.view == "calc" else ""
            self.came_from, self.view, self.second = self.view, "utility", False
            return first + r.choice(["{F9}", "{key UTILS}"])
        if self.view == "display":
            k = r.choice(DISPLAY_KEYS + ["{F8}", "{key CALC}"])
            if k in ("{F8}", "{key CALC}"):
                self.view = "calc"
            return k
        k = self.calc_key()
        # Keys that leave a pending 2nd in place (the arrows, ALPHA, the function keys, the
        # characters typed with ALPHA) keep it.
        keeps = ((k.startswith("{") and not k.startswith("{key")) or k in ALPHA_TYPED
                 or k in ("{key DISPLAY}", "{key CALC}"))
        self.second = k in SECOND or (self.second and keeps)
        return k

    def calc_key(self):
        r = self.rng
        x = r.random()
        if x < 0.01:
            self.view = "display"
            return r.choice(["{F8}", "{key DISPLAY}"])
        if x < 0.03:
            # ON right after 2nd would be OFF, which ends the run.
            return "{Esc}" if not self.second else "0{Esc}"
        if x < 0.04:
            return r.choice(["{paste %s}" % r.choice(PASTES), "{Ctrl-C}", "{Ctrl-V}",
                             "{wait %d}" % r.randint(1, 40)])
        if x < 0.05:
            return r.choice(DEEP)
        if x < 0.12:
            return r.choice(["=", "{break}=", "{key ENTER}", "{break}{key ENTER}"])
        if x < 0.16:
            return r.choice(SECOND)
        if x < 0.45:
            return r.choice(PC_CALC_KEYS)
        if x < 0.65:
            return r.choice(TYPED)
        return "{key %s}" % r.choice(FACE_KEYS)


class Chain:
    def __init__(self, args, index, folder):
        self.args, self.index, self.folder = args, index, folder
        self.sent = self.keys = self.batches = self.early = self.timeouts = 0
        self.sampled, self.ended = {}, {}
        self.findings = []

    def batch_seed(self, n):
        return (self.args.seed * 1000003 + self.index) * 1000003 + n

    def run(self, count, keys_per_batch):
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        for n in range(count):
            self.run_batch(n, keys_per_batch)

    def run_batch(self, n, keys):
        a = self.args
        seed = self.batch_seed(n)
        batch = Batch(seed, keys, a.sample, cold=(n == 0))
        script = os.path.join(self.folder, "script.txt")
        with open(script, "w") as f:
            f.write(batch.script())
        mem = os.path.join(self.folder, "VEXA.MEM")
        start = os.path.join(self.folder, "start.mem")
        if os.path.exists(mem):
            shutil.copyfile(mem, start)
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:halt_on_error=1",
                   UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        p = subprocess.Popen([a.binary, "--script", "script.txt"], cwd=self.folder, env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                             errors="replace")
        problems = []
        try:
            out, err = p.communicate(timeout=a.timeout)
        except subprocess.TimeoutExpired:
            # A program that loops for ever is the user's to break: a signal ends the run
            # through the normal shutdown, which must still work.
            self.timeouts += 1
            p.send_signal(signal.SIGTERM)
            try:
                out, err = p.communicate(timeout=60)
            except subprocess.TimeoutExpired:
                p.kill()
                out, err = p.communicate()
                problems.append("hang: SIGTERM did not end the run")
        if p.returncode != 0:
            problems.append("exit status %d" % p.returncode)
        if any(m in err for m in SANITIZER_MARKS):
            problems.append("sanitizer report")
        elif err.strip():
            problems.append("standard error: " + err.strip().splitlines()[0])
        if n > 0 and (not out.startswith(WARM_START) or "not found or is invalid" in out):
            problems.append("the memory file the batch before saved did not load warm")
        if os.path.exists(os.path.join(self.folder, "VEXA.BK1")):
            problems.append("VEXA.MEM was kept as VEXA.BK1 (refused at start)")
        saved = open(mem, "rb").read() if os.path.exists(mem) else b""
        if len(saved) != FILE_SIZE:
            problems.append("VEXA.MEM of %d bytes" % len(saved))
        # The keys that arrived: all when the batch reached its end mark, otherwise those
        # up to its last sample (OFF or an error of the run ends it early).
        done = os.path.exists(os.path.join(self.folder, "end.ram"))
        samples = sorted(f for f in os.listdir(self.folder) if re.fullmatch(r"s\d{5}\.ram", f))
        for s in samples:
            ram = open(os.path.join(self.folder, s), "rb").read()
            if len(ram) > CONTEXT:
                self.sampled[ram[CONTEXT]] = self.sampled.get(ram[CONTEXT], 0) + 1
            os.remove(os.path.join(self.folder, s))
        if done:
            self.keys += keys
            os.remove(os.path.join(self.folder, "end.ram"))
        else:
            self.early += 1
            self.keys += len(samples) * a.sample
            self.keep(os.path.join(a.work, "early"), n, seed, ["ended early"], out, err)
        if len(saved) == FILE_SIZE:
            c = saved[HEADER + CONTEXT]
            self.ended[c] = self.ended.get(c, 0) + 1
        self.batches += 1
        self.sent += keys
        if problems:
            self.findings.append(self.keep(a.findings, n, seed, problems, out, err))
            # A backup is a finding of this batch only: the next one is checked afresh.
            backup = os.path.join(self.folder, "VEXA.BK1")
            if os.path.exists(backup):
                os.remove(backup)

    def keep(self, folder, n, seed, problems, out, err):
        """Keeps a batch's script, files and output in a folder of `folder`."""
        where = os.path.join(folder, "chain%02d-batch%05d" % (self.index, n))
        os.makedirs(where, exist_ok=True)
        for name in ("script.txt", "start.mem", "VEXA.MEM"):
            src = os.path.join(self.folder, name)
            if os.path.exists(src):
                shutil.copyfile(src, os.path.join(where, name))
        with open(os.path.join(where, "stdout.txt"), "w") as f:
            f.write(out)
        with open(os.path.join(where, "stderr.txt"), "w") as f:
            f.write(err)
        with open(os.path.join(where, "finding.txt"), "w") as f:
            f.write("seed %d (chain %d, batch %d)\n" % (seed, self.index, n))
            f.write("\n".join(problems) + "\n")
        return where, seed, problems


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--binary", required=True)
    p.add_argument("--keys", type=int, default=1000000)
    p.add_argument("--batch", type=int, default=1000)
    p.add_argument("--seed", type=int, default=None)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--sample", type=int, default=50, help="keys between RAM samples")
    p.add_argument("--timeout", type=int, default=120, help="seconds a batch may run")
    p.add_argument("--work", required=True, help="folder for the chains and findings")
    a = p.parse_args()
    if a.seed is None:
        a.seed = int(time.time()) % 1000000
    a.findings = os.path.join(a.work, "findings")
    shutil.rmtree(a.findings, ignore_errors=True)
    shutil.rmtree(os.path.join(a.work, "early"), ignore_errors=True)
    batches = -(-a.keys // a.batch)
    print("soak: %d keys in %d batches of %d, %d chains, seed %d" %
          (a.keys, batches, a.batch, a.jobs, a.seed), flush=True)
    chains = [Chain(a, i, os.path.join(a.work, "chain%02d" % i)) for i in range(a.jobs)]
    threads = []
    began = time.time()
    for i, c in enumerate(chains):
        count = batches // a.jobs + (1 if i < batches % a.jobs else 0)
        t = threading.Thread(target=c.run, args=(count, a.batch))
        t.start()
        threads.append(t)
    while any(t.is_alive() for t in threads):
        time.sleep(10)
        done = sum(c.batches for c in chains)
        print("soak: %d of %d batches, %d findings, %.0f s" %
              (done, batches, sum(len(c.findings) for c in chains), time.time() - began),
              flush=True)
    names = context_names()
    sampled, ended = {}, {}
    for c in chains:
        for k, v in c.sampled.items():
            sampled[k] = sampled.get(k, 0) + v
        for k, v in c.ended.items():
            ended[k] = ended.get(k, 0) + v

    def counts(d):
        return ", ".join("%s %d" % (names.get(k, "0x%02X" % k), d[k]) for k in sorted(d))

    findings = [f for c in chains for f in c.findings]
    print("soak: seed %d, %.0f s" % (a.seed, time.time() - began))
    print("  keys:     %d sent, %d delivered" %
          (sum(c.sent for c in chains), sum(c.keys for c in chains)))
    print("  batches:  %d (%d ended early by OFF or an error, %d broken by the time limit)" %
          (sum(c.batches for c in chains), sum(c.early for c in chains),
           sum(c.timeouts for c in chains)))
    print("  contexts: %d distinct in the samples (%s)" % (len(sampled), counts(sampled)))
    print("            %d distinct at the batch ends (%s)" % (len(ended), counts(ended)))
    print("  findings: %d" % len(findings))
    for where, seed, problems in findings:
        print("    seed %d: %s (%s)" % (seed, "; ".join(problems), where))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
