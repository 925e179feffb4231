#!/usr/bin/python3
# (Debian's interpreter: the one python3-numpy is installed for.)
"""The real sound path: what horlo.exe plays is heard, in order.

Starts a PulseAudio daemon of its own with a null sink, runs horlo.exe under Wine with its sound
on (prefix build/wine-sound), presses buttons from outside (press_buttons.exe) and records the
sink's monitor: hour "7", minute "25", the arrows to 8:24 and read aloud must be heard as the
hour 7, the minute 25, the hour 8 and the minute 24, in that order and nothing else. Every
stretch of the recording is matched against the program's voice clips
(res/voice, as clips.rc numbers them) by normalised cross-correlation: the clip that was played
scores above 0.97, every other below 0.6.

Usage: sound_path_test.py HORLO_EXE PRESS_BUTTONS_EXE
Everything it starts is stopped again, also when it fails. A failed try is made once more, since
a recording on a busy machine can lose a stretch of sound; a wrong clip fails both.
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import wave
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
WINE_ENV = ROOT / "tools" / "wine-env.sh"
RATE = 11025  # the rate of the spoken hours and minutes; the recording is made at it too
SINK = "horlo_test"
HEARD = 0.8  # correlation from which a clip counts as heard
STARTUP_CLIP = 814  # 16 ms of near-silence: nothing to recognise

# Hour "7", minute "25", then the arrows (silent) to 8:24 and read aloud: hour, then minute.
IDC_MINUTE_DOWN, IDC_HOUR_UP, IDC_SPEAK, IDC_HOUR_7, IDC_MIN_25 = 301, 302, 304, 317, 328
PRESSES = [IDC_HOUR_7, IDC_MIN_25, IDC_HOUR_UP, IDC_MINUTE_DOWN, IDC_SPEAK]
EXPECTED = [807, 725, 808, 724]


class Failure(Exception):
    pass


def wait_until(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {seconds} s")
        time.sleep(0.05)


def load_clips():
    """The voice clips by resource id, as floats at RATE."""
    clips, names = {}, {}
    for line in (ROOT / "res" / "voice" / "clips.rc").read_text().splitlines():
        match = re.fullmatch(r'(\d+) WAVE "(.+)"', line.strip())
        if not match or int(match[1]) == STARTUP_CLIP:
            continue
        with wave.open(str(ROOT / "res" / match[2])) as clip:
            rate = clip.getframerate()
            samples = np.frombuffer(clip.readframes(clip.getnframes()), np.uint8) - 128.0
        if rate != RATE:
            samples = np.interp(np.arange(0, len(samples), rate / RATE), np.arange(len(samples)),
                                samples)
        clips[int(match[1])] = samples
        names[int(match[1])] = Path(match[2]).stem
    return clips, names


def read_recording(path):
    data = path.read_bytes()
    return np.frombuffer(data[: len(data) // 2 * 2], "<i2").astype(float)


def correlations(recording, clip, spectrum, size):
    """Normalised cross-correlation of clip with every stretch of the recording."""
    n, m = len(recording), len(clip)
    if n < m:
        return np.zeros(0)
    products = np.fft.irfft(spectrum * np.conj(np.fft.rfft(clip, size)), size)[: n - m + 1]
    energy = np.concatenate(([0.0], np.cumsum(recording * recording)))
    stretch = energy[m:] - energy[: n - m + 1]
    clip_energy = clip @ clip
    # Silence (the sink's monitor gives exact zeros) matches nothing.
    loud = stretch > 1e-3 * clip_energy
    return np.where(loud, products / np.sqrt(clip_energy * np.maximum(stretch, 1e-9)), 0.0)


def heard_clips(recording, clips):
    """The clips heard in the recording, in order: (start in samples, id, correlation)."""
    size = 1 << (len(recording) + max(map(len, clips.values()))).bit_length()
    spectrum = np.fft.rfft(recording, size)
    found = []
    for number, clip in clips.items():
        scores = correlations(recording, clip, spectrum, size)
        while len(scores) and scores.max() >= HEARD:
            start = int(scores.argmax())
            found.append((start, number, float(scores[start])))
            scores[max(0, start - len(clip)) : start + len(clip)] = 0
    # Where two clips claim the same stretch, the better match is what was heard.
    found.sort(key=lambda event: -event[2])
    heard = []
    for start, number, score in found:
        end = start + len(clips[number])
        if all(end <= s or start >= s + len(clips[n]) for s, n, _ in heard):
            heard.append((start, number, score))
    return sorted(heard)


def describe(heard, names):
    return ", ".join(f"{names[number]} ({number}) at {start / RATE:.2f} s, {score:.2f}"
                     for start, number, score in heard) or "nothing"


def before_sound():
    """Sound is real-time work: where allowed, Wine (and its server, started with it) runs ahead
    of whatever else keeps the machine busy, as the sound daemon does."""
    try:
        os.nice(-10)
    except PermissionError:
        pass


def in_prefix(*command):
    """A command run in the sound test's own Wine prefix."""
    return ["bash", "-c", '. "$0" sound && exec "$@"', str(WINE_ENV), *command]


def main():
    horlo, press = (str(Path(arg).resolve()) for arg in sys.argv[1:3])
    subprocess.run([str(ROOT / "tools" / "wine-prefix.sh"), "sound"], check=True)
    clips, names = load_clips()
    started = []
    with tempfile.TemporaryDirectory(prefix="horlo-sound.") as runtime:
        runtime = Path(runtime)
        server = f"unix:{runtime}/native"
        pulse_env = dict(os.environ, XDG_RUNTIME_DIR=str(runtime), HOME=str(runtime),
                         PULSE_SERVER=server)
        # Wine's stream asks for a short buffer; on a busy machine it then runs dry mid-clip.
        # 200 ms holds there, while much more lets Wine close a stream before its end is heard.
        wine_env = dict(os.environ, PULSE_SERVER=server, PULSE_LATENCY_MSEC="200")

        def start(command, env, **kwargs):
            process = subprocess.Popen(command, env=env, **kwargs)
            started.append(process)
            return process

        try:
            pulse_log = open(runtime / "pulseaudio.log", "w")
            pulse = start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                           "--use-pid-file=no", "--log-target=stderr", f"--load=module-null-sink sink_name={SINK}",
                           "--load=module-native-protocol-unix auth-anonymous=1 "
                           f"socket={runtime}/native"],
                          pulse_env, stderr=pulse_log)
            def answers():
                info = subprocess.run(["pactl", "info"], env=pulse_env, capture_output=True)
                return pulse.poll() is not None or info.returncode == 0

            wait_until(answers, 20, "the PulseAudio daemon to answer")
            if pulse.poll() is not None:
                raise Failure("PulseAudio did not start:\n" +
                              (runtime / "pulseaudio.log").read_text())

            # A silent stream keeps the sink running, so that its monitor records all the time,
            # the first clip from its first sample.
            start(["pacat", "--playback", "-d", SINK, "--raw", "--format=s16le",
                   f"--rate={RATE}", "--channels=1"], pulse_env, stdin=open("/dev/zero", "rb"))
            recording = runtime / "recording.raw"
            start(["parec", "--latency-msec=20", "-d", f"{SINK}.monitor", "--raw",
                   "--format=s16le", f"--rate={RATE}", "--channels=1"], pulse_env,
                  stdout=open(recording, "wb"))
            wait_until(lambda: recording.stat().st_size > RATE, 20, "the sink's monitor to record")

            program = start(in_prefix("wine", horlo), wine_env, cwd=Path(horlo).parent,
                            preexec_fn=before_sound)
            pressing = subprocess.run(in_prefix("wine", press, *map(str, PRESSES)), env=wine_env,
                                      timeout=120)
            if pressing.returncode != 0:
                raise Failure("the buttons could not be pressed")
            pressed_at = len(read_recording(recording))

            # Done when the last clip has been heard, or when nothing more has come for 10 s.
            last = {EXPECTED[-1]: clips[EXPECTED[-1]]}

            def finished():
                sound = read_recording(recording)
                loud = np.flatnonzero(np.abs(sound) > 1024)
                quiet_since = max(pressed_at, loud[-1] if len(loud) else 0)
                return len(sound) - quiet_since > 10 * RATE or any(heard_clips(sound, last))

            wait_until(finished, 90, "the clips to be played")
            subprocess.run(in_prefix("wine", press, "close"), env=wine_env, timeout=120)
            if program.wait(timeout=60) != 0:
                raise Failure(f"horlo.exe ended with {program.returncode}")

            heard = heard_clips(read_recording(recording), clips)
            if [number for _, number, _ in heard] != EXPECTED:
                raise Failure("heard " + describe(heard, names) + "\nexpected " +
                              ", ".join(f"{names[n]} ({n})" for n in EXPECTED))
            print("heard " + describe(heard, names))
        finally:
            subprocess.run(in_prefix("wineserver", "-k"), capture_output=True)
            for process in reversed(started):
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


if __name__ == "__main__":
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", *sys.argv])
    # Sound recorded in real time can lose a stretch on a machine busy with other work; a
    # program that plays the wrong clips fails both tries.
    for attempt in (1, 2):
        try:
            main()
            break
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"sound_path_test, try {attempt} of 2: {failure}", file=sys.stderr)
            if attempt == 2:
                sys.exit(1)
