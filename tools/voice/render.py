"""Renders a language's thirteen clips: each line tried by the voice's
packs at its paces until a take fits its place and is heard as its line,
then the set written whole, or not at all.
"""
import dataclasses
import tempfile
from pathlib import Path

from engines import kokoro_model, synthesize_espeak, synthesize_kokoro, synthesize_openjtalk, synthesize_piper, treat
from ear import Ear, hear_folder, understood
from voices import ESPEAK, ROOT, VOICES, Stop, clip_length_ms, lines, words

# A line too long at its speed is spoken faster, a step at a time, up to
# this: past it, the line must be said shorter.
FASTEST = 1.6
# An order's pace in lines.tsv: each line is spoken at the voice's speed
# times its own pace over this.
ORDER_WPM = 210


# The paces a line is tried at, as shares of its own, nearest first, then
# slower ones (espeak-ng is heard better slow), then the fastest, for a
# long line that fits no other way. A neural voice says a line alike at
# near paces: it tries fewer.
PACES = (1.0, 0.95, 1.05, 0.9, 1.1, 0.85, 1.15, 1.2, 1.25, 0.8, 0.75, 0.7, 1.3, 1.4, 1.5)
NEURAL_PACES = (1.0, 1.1, 0.9, 1.2, 1.3, 1.4, 1.5)
# Of a language's thirteen clips, at least this many must still be heard
# with noise 20 dB under them (ear.hear(..., noisy=True)).
HEARD_IN_NOISE = 10


@dataclasses.dataclass
class Take:
    audio: bytes      # the clip's WAV
    length: float     # ms
    voice: str        # the pack (Kokoro) or engine that said it
    speed: float
    heard: str        # in quiet
    heard_noisy: str  # with noise
    understood: bool
    understood_noisy: bool
    tried: list = dataclasses.field(default_factory=list)  # what was heard in the takes before it


def takes(language, voice, line):
    """Each way the line may be said, in the order tried: by each of the
    voice's packs (Kokoro; one voice otherwise), at each pace of PACES
    (NEURAL_PACES for Kokoro) no faster than FASTEST."""
    pace = voice.speed * line.wpm / ORDER_WPM
    for pack in voice.packs or (voice.engine,):
        for share in NEURAL_PACES if voice.engine == "kokoro" else PACES:
            speed = round(pace * share, 4)
            if speed <= FASTEST:
                yield pack, share, speed


def render_clip(language, voice, line, text, folder, ear):
    """The clip's best take (Take), tried in the order of takes(): the
    first that fits its place and Whisper hears as its line both in quiet
    and with noise; else the first heard in quiet; else the first that
    fits (render() then says it is not heard). Fails, naming the line,
    when no take fits."""
    raw, out = folder / f"{line.stem}.raw.wav", folder / f"{line.stem}.wav"
    tried, heard_in_quiet, fitting = [], None, None
    for pack, share, speed in takes(language, voice, line):
        if voice.engine == "openjtalk":
            synthesize_openjtalk(voice, text, speed, raw)
        elif voice.engine == "piper":
            synthesize_piper(voice, text, speed, raw)
        elif voice.engine == "kokoro":
            synthesize_kokoro(voice, pack, text, speed, raw)
        else:
            synthesize_espeak(language, text, round(line.wpm * share), raw)
        treat(voice, raw, out)
        raw.unlink()
        length = clip_length_ms(out)
        if length > line.most_ms:
            tried.append(f"{pack} at speed {speed:.2f} lasts {length:.0f} ms, its place {line.most_ms} ms")
            continue
        heard = ear.hear(out, language)
        take = Take(out.read_bytes(), length, pack, speed, heard, "", understood(heard, text, language), False)
        if take.understood:
            take.heard_noisy = ear.hear(out, language, noisy=True)
            take.understood_noisy = understood(take.heard_noisy, text, language)
            if take.understood_noisy:
                return take
            tried.append(f"{pack} at speed {speed:.2f}: with noise Whisper heard {take.heard_noisy!r}")
            heard_in_quiet = heard_in_quiet or take
        else:
            tried.append(f"{pack} at speed {speed:.2f}: Whisper heard {heard!r}")
        fitting = fitting or take
    if heard_in_quiet:
        return heard_in_quiet
    if fitting is None:
        raise Stop(f"{line.stem} ({text}) is too long for its place at every speed: say it shorter")
    out.write_bytes(fitting.audio)
    fitting.heard_noisy = ear.hear(out, language, noisy=True)
    fitting.understood_noisy = understood(fitting.heard_noisy, text, language)
    fitting.tried = tried
    return fitting


def render(language, out=None):
    out = Path(out) if out else ROOT / "assets/Sound" / ("" if language == "ja" else language)
    voice = VOICES.get(language)
    if voice is None:
        print(f"{language}: no natural voice is set for this language; espeak-ng speaks it")
        voice = ESPEAK
    said = words(language)
    if voice.engine == "kokoro":
        kokoro_model()  # a model or packs that cannot be had stop it here
    ear = Ear()
    print(f"{language}: {voice.credit}")
    def verdict(ok):
        return "heard" if ok else "NOT HEARD"
    chosen = {}
    for line in lines():
        with tempfile.TemporaryDirectory() as scratch:
            take = chosen[line.stem] = render_clip(language, voice, line, said[line.stem], Path(scratch), ear)
        print(f"  {line.stem:7} {take.length:5.0f} ms of {line.most_ms:4} ({take.voice}, speed {take.speed:.2f})  "
              f"{said[line.stem]}  quiet: {take.heard} ({verdict(take.understood)})  "
              f"noise: {take.heard_noisy} ({verdict(take.understood_noisy)})", flush=True)
    in_noise = sum(take.understood_noisy for take in chosen.values())
    print(f"{language}: {sum(take.understood for take in chosen.values())} of 13 heard in quiet, "
          f"{in_noise} of 13 with noise")
    # A set with a clip Whisper does not hear replaces the old one only if
    # it is heard better than that one, in quiet and with noise: the tool
    # then says which clips fall short.
    unheard = [stem for stem, take in chosen.items() if not take.understood]
    if unheard or in_noise < HEARD_IN_NOISE:
        _, old = hear_folder(language, out, ear, said)
        old_quiet, old_noisy = sum(row[1] for row in old.values()), sum(row[3] for row in old.values())
        now_quiet = 13 - len(unheard)
        shortfall = "; ".join(f"{stem} ({said[stem]}): heard {chosen[stem].heard!r}" for stem in unheard)
        print(f"{language}: the clips there now are heard {old_quiet} of 13 in quiet, {old_noisy} with noise")
        if not (now_quiet >= old_quiet and in_noise >= old_noisy and (now_quiet, in_noise) != (old_quiet, old_noisy)):
            raise Stop(f"{language}: heard {now_quiet} of 13 in quiet and {in_noise} with noise, no better than "
                       f"the clips there now; not heard: {shortfall or 'none'}: try another voice, or say the "
                       "lines otherwise")
        print(f"{language}: heard better than the clips there now, but short of every clip in quiet and "
              f"{HEARD_IN_NOISE} with noise; not heard in quiet: {shortfall or 'none'}")
    # Every clip fits and is heard: the set replaces the old one.
    out.mkdir(parents=True, exist_ok=True)
    for stem, take in chosen.items():
        (out / f"{stem}.wav").write_bytes(take.audio)
    print(f"{language}: thirteen clips written to {out}")
