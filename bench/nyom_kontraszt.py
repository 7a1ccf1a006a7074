#!/usr/bin/env python3
"""How well a craft's trail stands out: plays the scripts bench/nyom_*.zvs
(busy levels, crafts flying over the nebulae) with --trace and --shot, finds
each trail in the shots from the traced positions, and prints the luminance
contrast of the trail's core against the pixels around it.

    python3 bench/nyom_kontraszt.py [--game build/zorvanta] [--data build/data] [--keep DIR] [--verbose]

The trail of the last 38 moves is rebuilt from the trace: a segment is laid
where the craft was after each pass that moved it, its centre 10 px right of
and below that corner, and it fades by 1 - 0.0117 * 5 a move (the scripts run
at frame factor 1). For every segment centre:
  core     the mean relative luminance of the pixels within 1.5 px of it;
  around   the median of the pixels 13 to 20 px from it that are also at
           least 13 px from every segment of the trail (beyond its picture);
  contrast (core + 0.05) / (around + 0.05), the WCAG contrast ratio, whose
           3 : 1 is the usual floor for a graphic to read;
  glance   the same with the mean of the pixels within 3.5 px instead of the
           core: what is left of a line too thin to hold the eye at a glance;
  width    how many pixels across the trail (21 samples, 1 px apart, square
           to its course) reach 3 : 1 against the same surround.
The head is the newest 10 segments; "nebula" counts the samples whose surround
has a luminance of 0.02 or more (black space with its stars stays below).
With a shot every 10 passes each head sample is counted once. The run copies the data first, so nothing
reaches the build's kod.dat."""
import argparse
import concurrent.futures
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scripts'))
from png_olvas import png_olvas  # noqa: E402

HALVANYUL = 1 - 0.0117 * 5.0
FEJ = 10
KOD = 0.02  # a surround at least this bright is a nebula (or a planet), not black space


LIN = [((v / 255) / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4) for v in range(256)]


class fenyesseg_kep:
    """Relative luminance of a shot's pixels, worked out as they are asked for."""

    def __init__(self, ut):
        try:
            self.w, self.h, self.csat, self.sorok = png_olvas(ut)
        except ValueError as e:
            raise ValueError('%s: %s' % (ut, e))
        self.tar = {}

    def __call__(self, x, y):
        v = self.tar.get((x, y))
        if v is None:
            q, i = self.sorok[y], x * self.csat
            v = 0.2126 * LIN[q[i]] + 0.7152 * LIN[q[i + 1]] + 0.0722 * LIN[q[i + 2]]
            self.tar[(x, y)] = v
        return v


def nyom_olvas(ut):
    """pass -> {'p1': (x, y, energy) or None, 'p2': ..., 'screen': ..., 'window': ...}"""
    ki = {}
    for sor in open(ut):
        mezok = dict(m.split('=', 1) for m in sor.split())
        allapot = {'screen': mezok['screen'], 'window': mezok['window'], 'level': mezok['level'],
                   'mode': mezok['mode']}
        for j in ('p1', 'p2'):
            v = mezok[j]
            allapot[j] = None if v == '-' else tuple(float(e) for e in v.split(','))
        ki[int(mezok['pass'])] = allapot
    return ki


def csik(nyom, jatekos, n):
    """The trail's segments at pass n, newest first: (centre x, centre y, brightness)."""
    helyek = []
    elozo = None
    for p in sorted(k for k in nyom if k <= n):
        j = nyom[p][jatekos]
        if j is None:
            elozo = None
            continue
        hely = (j[0], j[1])
        if elozo is not None and hely != elozo:
            helyek.append(hely)
        elozo = hely
    ki = []
    feny = 1.0
    for x, y in reversed(helyek):
        feny *= HALVANYUL
        if feny <= 0.1:
            break
        ki.append((x + 10, y + 10, feny))
    return ki


def meres(kep, szegmensek):
    w, h, L = kep.w, kep.h, kep
    ki = []
    for i, (cx, cy, feny) in enumerate(szegmensek):
        kozel = [(sx, sy) for sx, sy, _ in szegmensek if abs(sx - cx) < 35 and abs(sy - cy) < 35]
        mag = []
        pillantas = []
        kornyek = []
        for y in range(int(cy) - 21, int(cy) + 22):
            if y < 0 or y >= h:
                continue
            for x in range(int(cx) - 21, int(cx) + 22):
                if x < 0 or x >= w:
                    continue
                px, py = x + 0.5, y + 0.5
                d2 = (px - cx) ** 2 + (py - cy) ** 2
                if d2 <= 1.5 ** 2:
                    mag.append(L(x, y))
                if d2 <= 3.5 ** 2:
                    pillantas.append(L(x, y))
                elif 13 ** 2 <= d2 <= 20 ** 2:
                    if all((px - sx) ** 2 + (py - sy) ** 2 >= 13 ** 2 for sx, sy in kozel):
                        kornyek.append(L(x, y))
        if not mag or len(kornyek) < 20:
            continue
        lm = sum(mag) / len(mag)
        lk = statistics.median(kornyek)
        # Across the trail: how many pixels of the line reach 3 : 1.
        a = szegmensek[max(i - 1, 0)]
        b = szegmensek[min(i + 1, len(szegmensek) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        hossz = (dx * dx + dy * dy) ** 0.5
        szeles = 0
        if hossz > 0:
            nx, ny = -dy / hossz, dx / hossz
            for t in range(-10, 11):
                x, y = int(cx + nx * t), int(cy + ny * t)
                if 0 <= x < w and 0 <= y < h and (L(x, y) + 0.05) / (lk + 0.05) >= 3.0:
                    szeles += 1
        lp = sum(pillantas) / len(pillantas)
        ki.append(((lm + 0.05) / (lk + 0.05), lm, lk, feny, szeles, (lp + 0.05) / (lk + 0.05)))
    return ki


def osszegez(nev, ertekek):
    if not ertekek:
        return '%-26s no samples' % nev
    c = sorted(e[0] for e in ertekek)
    tized = c[len(c) // 10]
    jo = sum(1 for e in c if e >= 3.0) / len(c)
    sz = sorted(e[4] for e in ertekek)
    p = sorted(e[5] for e in ertekek)
    pjo = sum(1 for e in p if e >= 3.0) / len(p)
    return ('%-24s n=%4d | core: median %5.2f, 10th pct %5.2f, >=3:1 %5.1f %% | glance: median %5.2f, '
            '10th pct %5.2f, >=3:1 %5.1f %% | width median %4.1f px, 10th pct %2d px') % (
        nev, len(c), statistics.median(c), tized, 100 * jo, statistics.median(p), p[len(p) // 10], 100 * pjo,
        statistics.median(sz), sz[len(sz) // 10])


def szkript_meres(sz, jatek, forras, munka, reszletes):
    """Plays one script and measures every trail in its shots: (name, head, whole, lines)."""
    nev = os.path.splitext(os.path.basename(sz))[0]
    kepek = []
    for sor in open(sz):
        if sor.startswith('# shots:'):
            # "# shots: FIRST LAST STEP": a shot every STEP passes.
            elso, utolso, lepes = (int(v) for v in sor.split(':', 1)[1].split())
            kepek = list(range(elso, utolso + 1, lepes))
    adat = os.path.join(munka, 'data_' + nev)
    shutil.copytree(forras, adat)
    nyom_ut = os.path.join(munka, nev + '.trace')
    parancs = [jatek, '--window', '--data', adat, '--play', sz, '--trace', nyom_ut]
    for k in kepek:
        parancs += ['--shot', '%d:%s' % (k, os.path.join(munka, '%s_%d.png' % (nev, k)))]
    subprocess.run(parancs, check=True, env=dict(os.environ, SDL_VIDEODRIVER='offscreen'),
                   stdout=subprocess.DEVNULL)
    nyom = nyom_olvas(nyom_ut)
    fej, mind, sorok = [], [], []
    for k in kepek:
        kep = fenyesseg_kep(os.path.join(munka, '%s_%d.png' % (nev, k)))
        for j in ('p1', 'p2'):
            if nyom[k][j] is None or nyom[k]['window'] != 'none':
                continue
            m = meres(kep, csik(nyom, j, k))
            fej += m[:FEJ]
            mind += m
            if reszletes and m:
                sorok.append('%s pass %d %s: energy %3.0f  head contrast %.2f (core %.3f, around %.3f), width %d px'
                             % ((nev, k, j, nyom[k][j][5]) + m[0][:3] + m[0][4:5]))
    return nev, fej, mind, sorok


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--game', default='build/zorvanta')
    ap.add_argument('--data', default='build/data')
    ap.add_argument('--keep', help='keep the shots and traces in this folder')
    ap.add_argument('--verbose', action='store_true', help='a line for the head of every trail in every shot')
    a = ap.parse_args()
    szkriptek = sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'nyom_*.zvs')))
    munka = tempfile.mkdtemp(prefix='zv_kontraszt_')
    osszes_fej, osszes = [], []
    try:
        with concurrent.futures.ProcessPoolExecutor() as ex:
            eredmenyek = list(ex.map(szkript_meres, szkriptek, [a.game] * len(szkriptek),
                                     [a.data] * len(szkriptek), [munka] * len(szkriptek),
                                     [a.verbose] * len(szkriptek)))
        for nev, fej, mind, sorok in eredmenyek:
            for sor in sorok:
                print(sor)
            print(osszegez(nev + ' head', fej))
            print(osszegez(nev + ' head, nebula', [e for e in fej if e[2] >= KOD]))
            print(osszegez(nev + ' whole trail', mind))
            osszes_fej += fej
            osszes += mind
        print(osszegez('all head', osszes_fej))
        print(osszegez('all head, nebula', [e for e in osszes_fej if e[2] >= KOD]))
        print(osszegez('all whole trail', osszes))
    finally:
        if a.keep:
            os.makedirs(a.keep, exist_ok=True)
            for f in glob.glob(os.path.join(munka, '*.png')) + glob.glob(os.path.join(munka, '*.trace')):
                shutil.copy(f, a.keep)
        shutil.rmtree(munka)
    return 0


if __name__ == '__main__':
    sys.exit(main())
