"""The plug-ins' sounds, synthesised: a soft bell-like chime after a run and a short blip.

Mono 16-bit PCM; every sample is a pure function of time, so the files are reproducible.
"""
import io
import math
import wave

RATE = 22050
PEAK = 0.5  # -6 dBFS: pleasant beside other system sounds

# Completion chime per plug-in: (frequency in Hz, start in seconds) of each tone; rising
# major intervals, each plug-in in its own key.
CHIMES = {
    "contents": [(1046.50, 0.0), (1318.51, 0.11), (1567.98, 0.22)],  # C6 E6 G6
    "morvex": [(783.99, 0.0), (1046.50, 0.13)],                       # G5 C6
    "quellin": [(880.00, 0.0), (1108.73, 0.11), (1318.51, 0.22)],     # A5 C#6 E6
}
CHIME_LENGTH = 0.8
BLIP_LENGTH = 0.07
BLIP_PITCH = {"contents": 1568.0, "morvex": 1175.0, "quellin": 1319.0}

# Partials of a small bell: (multiple of the fundamental, relative level, decay factor).
PARTIALS = [(1.0, 1.0, 1.0), (2.0, 0.28, 1.8), (3.01, 0.08, 2.6)]


def _tone(t, freq, attack, decay):
    """One soft struck tone at time t after its start: raised-cosine attack, exponential
    decay, the higher partials dying faster."""
    if t < 0:
        return 0.0
    rise = 0.5 - 0.5 * math.cos(math.pi * t / attack) if t < attack else 1.0
    return rise * sum(level * math.exp(-t * k / decay) * math.sin(2 * math.pi * freq * m * t)
                      for m, level, k in PARTIALS)


def _render(length, sample):
    n = round(length * RATE)
    raw = [sample(i / RATE) for i in range(n)]
    fade = round(0.02 * RATE)  # end on silence, never on a click
    for i in range(fade):
        raw[n - 1 - i] *= i / fade
    scale = PEAK / max(abs(v) for v in raw)
    return [round(v * scale * 32767) for v in raw]


def chime(plugin):
    notes = CHIMES[plugin]
    return _render(CHIME_LENGTH, lambda t: sum(
        0.85 ** k * _tone(t - start, freq, 0.006, 0.16) for k, (freq, start) in enumerate(notes)))


def blip(plugin):
    freq = BLIP_PITCH[plugin]
    return _render(BLIP_LENGTH, lambda t: _tone(t, freq, 0.003, 0.018))


def wav_bytes(samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(v.to_bytes(2, "little", signed=True) for v in samples))
    return buf.getvalue()


SOUND_IDS = {  # plug-in: (completion chime, short second sound)
    "contents": (11095, 11094),
    "morvex": (11084, 11083),
    "quellin": (11103, 11102),
}


def plugin_sounds(plugin):
    done, short = SOUND_IDS[plugin]
    return {done: wav_bytes(chime(plugin)), short: wav_bytes(blip(plugin))}
