#!/usr/bin/env python3
"""How loud the game sounds, measured as a player's ears and a loudness meter
hear it (EBU R 128 / ITU-R BS.1770, ffmpeg's ebur128 filter):

    python3 bench/hangossag.py [--mixer build/tools/hangkevero/zv_hangkevero]
        [--game build/zorvanta] [--data build/data] [--disk] [--keep DIR]

Two runs at the default volumes: bench/demo.zvs (two rounds of the busiest
one-player level) and bench/hang_menu.zvs (25 s on the menu). By default the
offline mixer renders them (deterministic, no device); --disk plays the game
itself with SDL's disk audio driver and measures what the device was given.

Printed:
  play      integrated loudness of the rounds' play (from "play starts" to the
            result's sting), each round a stretch, and all of them together;
            the true peak of the whole run and the samples at full scale
  menu      integrated loudness of the menu from 1 s after the last logo
  hits      (offline only) each ram, pickup and special item of the demo: the
            momentary loudness of its first 400 ms against the loudness of the
            3 s before it (ebur128's short-term value at the onset), as the
            median and the lowest rise in LU.
The run copies the data first, so nothing reaches the build's kod.dat."""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import wave

FORRAS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TALALATOK = {'meteor_utes', 'bolygo_talalat', 'bolygo_pusztul', 'repulo_pusztul', 'lovedek_pajzson',
             'lovedek_talalat', 'energia', 'nagy_energia', 'lassitas', 'elet', 'gyorsitas', 'fordulas_fel',
             'fordulas_le'}
EREDMENY = {'gyozelem', 'vesztes', 'meccs_vege'}


def ebur128(wav, tol=None, hossz=None, sorok=False):
    """ffmpeg's summary (integrated, true peak) of a stretch; with sorok the
    per-100-ms lines too, as (t, M, S) tuples."""
    parancs = ['ffmpeg', '-hide_banner', '-nostats']
    if tol is not None:
        parancs += ['-ss', '%.3f' % tol]
    if hossz is not None:
        parancs += ['-t', '%.3f' % hossz]
    parancs += ['-i', wav, '-af', 'ebur128=peak=true', '-f', 'null', '-']
    ki = subprocess.run(parancs, capture_output=True, text=True, check=True).stderr
    osszeg = ki[ki.rfind('Summary:'):]
    integralt = float(re.search(r'I:\s+(-?[\d.]+|-inf) LUFS', osszeg).group(1))
    csucs = float(re.search(r'Peak:\s+(-?[\d.]+|-inf) dBFS', osszeg).group(1))
    keretek = []
    if sorok:
        for m in re.finditer(r't:\s*([\d.]+)\s+TARGET:\S+ LUFS\s+M:\s*(-?[\d.]+|-inf)\s+S:\s*(-?[\d.]+|-inf)', ki):
            keretek.append((float(m.group(1)), float(m.group(2)), float(m.group(3))))
    return integralt, csucs, keretek


def teli_mintak(wav):
    with wave.open(wav, 'rb') as w:
        adat = w.readframes(w.getnframes())
    n = 0
    for i in range(0, len(adat), 2):
        v = int.from_bytes(adat[i:i + 2], 'little', signed=True)
        n += v >= 32767 or v <= -32768
    return n


def darabok_wav(wav, darabok, ki):
    """The stretches (seconds) of wav one after another in ki."""
    with wave.open(wav, 'rb') as w:
        ms, cs, sz = w.getframerate(), w.getnchannels(), w.getsampwidth()
        adat = w.readframes(w.getnframes())
    keret = cs * sz
    with wave.open(ki, 'wb') as o:
        o.setnchannels(cs)
        o.setsampwidth(sz)
        o.setframerate(ms)
        for a, b in darabok:
            o.writeframes(adat[int(a * ms) * keret:int(b * ms) * keret])


def offline(kevero, adat, skript, munka, nev):
    wav, naplo = os.path.join(munka, nev + '.wav'), os.path.join(munka, nev + '.txt')
    subprocess.run([kevero, '--wav', wav, '--naplo', naplo, '--window', '--no-vsync', '--data', adat,
                    '--play', skript], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, SDL_VIDEODRIVER='offscreen', ZORVANTA_NO_DIALOGS='1'))
    esemenyek = []  # (seconds, name)
    with open(naplo) as f:
        for sor in f:
            s = sor.split()
            if len(s) >= 4 and s[2] == 'effect':
                esemenyek.append((float(s[0]), s[3]))
    return wav, esemenyek


def lemez(jatek, adat, skript, munka, nev):
    nyers, naplo = os.path.join(munka, nev + '.raw'), os.path.join(munka, nev + '.txt')
    subprocess.run([jatek, '--window', '--no-vsync', '--data', adat, '--play', skript, '--sound',
                    '--sound-log', naplo], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, SDL_VIDEODRIVER='offscreen', ZORVANTA_NO_DIALOGS='1',
                            SDL_AUDIODRIVER='disk', SDL_DISKAUDIOFILE=nyers), stderr=subprocess.DEVNULL)
    wav = os.path.join(munka, nev + '.wav')
    with open(nyers, 'rb') as f, wave.open(wav, 'wb') as o:
        o.setnchannels(2)
        o.setsampwidth(2)
        o.setframerate(44100)
        o.writeframes(f.read())
    esemenyek = []
    with open(naplo) as f:
        for sor in f:
            s = sor.split()
            if len(s) >= 3:
                esemenyek.append((int(s[1]) / 44100.0, s[2]))
    return wav, esemenyek


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--mixer', default='build/tools/hangkevero/zv_hangkevero')
    ap.add_argument('--game', default='build/zorvanta')
    ap.add_argument('--data', default='build/data')
    ap.add_argument('--disk', action='store_true', help="the game's own output through SDL's disk driver")
    ap.add_argument('--keep', help='keep the mixes and logs in this folder')
    a = ap.parse_args()
    if not shutil.which('ffmpeg'):
        sys.exit('hangossag: ffmpeg is needed (apt-get install ffmpeg)')
    munka = a.keep or tempfile.mkdtemp(prefix='zv_hangossag_')
    os.makedirs(munka, exist_ok=True)
    adat = os.path.join(munka, 'data')
    shutil.rmtree(adat, ignore_errors=True)
    shutil.copytree(a.data, adat)
    futtat = (lambda s, n: lemez(os.path.abspath(a.game), adat, s, munka, n)) if a.disk else \
        (lambda s, n: offline(os.path.abspath(a.mixer), adat, s, munka, n))

    demo_wav, demo = futtat(os.path.join(FORRAS, 'bench/demo.zvs'), 'demo')
    menu_wav, menu = futtat(os.path.join(FORRAS, 'bench/hang_menu.zvs'), 'menu')

    # The rounds: from play's start to the result.
    darabok, eleje = [], None
    for t, n in demo:
        if n == 'kezdes':
            eleje = t
        elif n in EREDMENY and eleje is not None:
            darabok.append((eleje, t))
            eleje = None
    ertekek = [ebur128(demo_wav, x, y - x)[0] for x, y in darabok]
    egyutt = os.path.join(munka, 'jatek.wav')
    darabok_wav(demo_wav, darabok, egyutt)
    jatek_i = ebur128(egyutt)[0]
    _, csucs, _ = ebur128(demo_wav)
    logo_vege = max([t for t, n in menu if n == 'logo'] or [0.0])
    menu_i, menu_csucs, _ = ebur128(menu_wav, logo_vege + 1.0)

    print('| | during play (integrated) | menu |')
    print('|---|---|---|')
    tartomany = '%.1f to %.1f' % (min(ertekek), max(ertekek)) if ertekek else 'none'
    print('| Zorvanta (%d stretches%s) | %.1f LUFS (%s) | %.1f |' %
          (len(darabok), ', device' if a.disk else '', jatek_i, tartomany, menu_i))
    print()
    print('demo: true peak %.1f dBTP, %d samples at full scale; menu: true peak %.1f dBTP' %
          (csucs, teli_mintak(demo_wav), menu_csucs))

    if not a.disk:
        _, _, keretek = ebur128(demo_wav, sorok=True)
        # ebur128's lines every 100 ms: M at t covers [t - 0.4, t], S [t - 3, t].
        def ertek(t, i):
            legkozelebb = min(keretek, key=lambda k: abs(k[0] - t))
            return legkozelebb[i]
        emelkedes = {}
        for t, n in demo:
            if n in TALALATOK and t > 3.5:
                emelkedes.setdefault(n, []).append(ertek(t + 0.4, 1) - ertek(t, 2))
        print()
        print('| hit | count | rise over the 3 s before, median | lowest |')
        print('|---|---|---|---|')
        for n in sorted(emelkedes):
            v = emelkedes[n]
            print('| %s | %d | %.1f LU | %.1f LU |' % (n, len(v), statistics.median(v), min(v)))
    if not a.keep:
        shutil.rmtree(munka, ignore_errors=True)


if __name__ == '__main__':
    main()
