"""Hearing a clip: what Whisper (small) hears in it, in quiet and with
noise, and whether that is the clip's line.
"""
import os
import unicodedata
import zlib
from pathlib import Path

from voices import WHISPER, WHISPER_LANGUAGES, Stop, lines, run, words


class Ear:
    """Whisper (small), transcribing a clip in its language."""

    def __init__(self):
        try:
            import torch
            import transformers
            from transformers import WhisperForConditionalGeneration, WhisperProcessor
            transformers.logging.set_verbosity_error()
            transformers.logging.disable_progress_bar()
        except ImportError as error:
            raise Stop(f"cannot load Whisper's packages: {error} (run make-voice.sh, which installs them)")
        repo, revision = WHISPER
        try:
            self.processor = WhisperProcessor.from_pretrained(repo, revision=revision)
            self.model = WhisperForConditionalGeneration.from_pretrained(repo, revision=revision).eval()
        except Exception as error:
            raise Stop(f"cannot load {repo} at {revision}: {error}") from error
        torch.set_num_threads(min(4, os.cpu_count() or 1))
        self.torch = torch

    def hear(self, path, language, noisy=False):
        """What Whisper hears in the clip at `path`; with `noisy`, in the
        clip with white noise a hundredth of its mean power (20 dB under
        it) over its whole length, the same noise at every run."""
        import numpy
        pcm = run("sox", str(path), "-t", "f32", "-r", "16000", "-c", "1", "-", capture_output=True).stdout
        samples = numpy.frombuffer(pcm, dtype=numpy.float32)
        if noisy:
            samples = with_noise(samples, seed=zlib.crc32(Path(path).stem.encode()))
        features = self.processor(samples, sampling_rate=16000, return_tensors="pt").input_features
        with self.torch.no_grad():
            # A short line is a few words: a transcript that runs on is
            # cut where it could no longer be the line.
            ids = self.model.generate(features, language=WHISPER_LANGUAGES.get(language, language.split("_")[0]),
                                      task="transcribe", max_new_tokens=48)
        return self.processor.batch_decode(ids, skip_special_tokens=True)[0].strip()


def with_noise(samples, seed, under_db=20):
    """`samples` with white noise `under_db` below their mean power."""
    import numpy
    power = float(numpy.mean(numpy.square(samples, dtype=numpy.float64)))
    noise = numpy.random.default_rng(seed).normal(0.0, (power / 10 ** (under_db / 10)) ** 0.5, len(samples))
    return (samples + noise).astype(numpy.float32)


# What a transcript may write either way, folded when it is compared:
# the marks Hindi and Arabic writers often leave out (the nukta; the
# short vowels, shadda and sukun), Arabic's hamza seats (أ إ آ for ا),
# and in Hindi the long and short i and u and the two nasal marks, which
# Whisper writes freely (उपर for ऊपर, करे for करें).
UNHEARD = {
    "hi": {"\u093c": "", "ी": "ि", "ू": "ु", "ई": "इ", "ऊ": "उ", "ं": "", "ँ": ""},
    "ar": {**{chr(mark): "" for mark in range(0x064B, 0x0653)}, "\u0670": "",
           "أ": "ا", "إ": "ا", "آ": "ا", "ٱ": "ا"},
    "ru": {"ё": "е"},  # most Russian is written without the dots
}


def comparable(text, language):
    """A text as it is compared with what was heard: Japanese by its kana
    reading (OpenJTalk's), Chinese by its pinyin, every other language by
    its letters; punctuation, symbols (♪, …), case and the spaces between
    words left out (Whisper writes "Rothoch" for "Rot hoch", and a
    listener hears no spaces)."""
    text = unicodedata.normalize("NFKC", text)
    if language == "ja":
        import pyopenjtalk
        kana = pyopenjtalk.g2p(text, kana=True)
        return "".join(c for c in kana if "\u30a1" <= c <= "\u30fc")
    for mark, kept in UNHEARD.get(language, {}).items():
        text = text.replace(mark, kept)
    # An apostrophe joins its word ("don't" is "dont"); other marks part words.
    kept = "".join("" if c == "'" else " " if unicodedata.category(c)[0] in "PS" else c for c in text.lower())
    if language.startswith("zh"):
        # Chinese by its syllables, without tones: Whisper may write what it
        # hears in traditional characters (們 for 们).
        from pypinyin import lazy_pinyin
        return " ".join(syllable for syllable in lazy_pinyin("".join(kept.split())) if syllable.isalpha())
    return "".join(kept.split())


def understood(heard, text, language):
    return comparable(heard, language) == comparable(text, language)


def hear_folder(language, folder, ear, said=None):
    """What Whisper hears in each of a folder's clips, in quiet and with
    noise: {stem: (heard, understood, heard with noise, understood)}."""
    said = said or words(language)
    heard = {}
    for line in lines():
        path = Path(folder) / f"{line.stem}.wav"
        quiet, noisy = (ear.hear(path, language), ear.hear(path, language, noisy=True)) if path.exists() else ("", "")
        heard[line.stem] = (quiet, bool(quiet) and understood(quiet, said[line.stem], language),
                            noisy, bool(noisy) and understood(noisy, said[line.stem], language))
    return said, heard
