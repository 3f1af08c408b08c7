"""Kokoro-82M, the neural voice most languages speak with: its ONNX model
from Hugging Face's hub, its voice packs from its publisher's npm package,
both pinned and checked by hash, and the phonemes it reads (misaki's).

A folder the user names (make-voice.sh --from FOLDER) may hold them instead,
for a machine that reaches neither: the model's files by their paths in the
model's repository (onnx/model.onnx, tokenizer.json) and the npm package's
tarball (kokoro-js-1.2.1.tgz). They are checked by the same hashes.
"""
import base64
import hashlib
import json
import re
import subprocess
import tarfile
import unicodedata
from pathlib import Path

MODEL = ("onnx-community/Kokoro-82M-v1.0-ONNX", "1939ad2a8e416c0acfeecc08a694d14ef25f2231")
MODEL_FILES = {  # each file of MODEL, by its sha256
    "onnx/model.onnx": "8fbea51ea711f2af382e88c833d9e288c6dc82ce5e98421ea61c058ce21a34cb",
    "tokenizer.json": "77a02c8e164413299b4b4c403b14f8e0e1c1b727db4d46a09d6327b861060a34",
}
# The voice packs: float32 510 x 1 x 256, row n the style for n phonemes.
PACKAGE = ("kokoro-js", "1.2.1",
           "sha512-oq0HZJWis3t8lERkMJh84WLU86dpYD0EuBPtqYnLlQzyFP1OkyBRDcweAqCfhNOpltyN9j/azp1H6uuC47gShw==")
RATE = 24000
CREDIT = (f"Kokoro-82M v1.0 (hexgrad, Apache-2.0), its ONNX export {MODEL[0]} at {MODEL[1][:7]}; "
          f"voice packs of the npm package {PACKAGE[0]} {PACKAGE[1]} (Apache-2.0)")


class Unavailable(Exception):
    """The model or the voice packs cannot be had: says which, and from where."""


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as data:
        for block in iter(lambda: data.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def model_file(name, folder):
    """MODEL's file `name`, from `folder` or else the hub, checked by hash."""
    if folder:
        path = Path(folder) / name
        if not path.exists():
            raise Unavailable(f"{path} is missing (the folder must hold {MODEL[0]}'s {', '.join(MODEL_FILES)})")
    else:
        from huggingface_hub import hf_hub_download
        repo, revision = MODEL
        try:
            path = Path(hf_hub_download(repo, name, revision=revision))
        except Exception as error:  # no network, or a model the hub does not serve
            raise Unavailable(f"the model cache cannot give {name} of {repo} at {revision}: {error}") from error
    if sha256(path) != MODEL_FILES[name]:
        raise Unavailable(f"{path} is not {MODEL[0]}'s {name} at {MODEL[1][:7]} (its sha256 differs)")
    return path


def package_tarball(folder, cache):
    """The npm package's tarball, from `folder` or else the npm registry
    (into `cache`), checked against its integrity."""
    name, version, integrity = PACKAGE
    tarball = f"{name}-{version}.tgz"
    if folder:
        path = Path(folder) / tarball
        if not path.exists():
            raise Unavailable(f"{path} is missing (the folder must hold the npm package {name}@{version})")
    else:
        cache.mkdir(parents=True, exist_ok=True)
        path = cache / tarball
        if not path.exists():
            try:
                subprocess.run(["npm", "pack", f"{name}@{version}", "--pack-destination", str(cache), "--loglevel", "error"],
                               check=True, capture_output=True, text=True, timeout=600)
            except FileNotFoundError as error:
                raise Unavailable("npm is not installed (make-voice.sh installs it)") from error
            except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as error:
                said = [line for line in (getattr(error, "stderr", "") or "").splitlines()
                        if line.strip() and "complete log" not in line]
                raise Unavailable(f"the npm registry cannot give {name}@{version}: "
                                  + " ".join(said[:2])[:300]) from error
    algorithm, expected = integrity.split("-", 1)
    found = base64.b64encode(hashlib.new(algorithm, path.read_bytes()).digest()).decode()
    if found != expected:
        raise Unavailable(f"{path} is not {name}@{version} (its {algorithm} differs from the pinned integrity)")
    return path


class Kokoro:
    """The model, ready to speak phonemes in any of the packs' voices. One
    thread: the same sums in the same order, so the same samples on any
    machine."""

    def __init__(self, folder, cache):
        import numpy
        import onnxruntime
        self.numpy = numpy
        model = model_file("onnx/model.onnx", folder)
        self.vocabulary = json.loads(model_file("tokenizer.json", folder).read_text(encoding="utf-8"))["model"]["vocab"]
        self.packs = {}
        with tarfile.open(package_tarball(folder, cache), "r:gz") as package:
            for member in package.getmembers():
                found = re.fullmatch(r"package/voices/(\w+)\.bin", member.name)
                if found and member.isfile():
                    self.packs[found.group(1)] = numpy.frombuffer(package.extractfile(member).read(),
                                                                  dtype="<f4").reshape(-1, 256)
        options = onnxruntime.SessionOptions()
        options.intra_op_num_threads = options.inter_op_num_threads = 1
        self.session = onnxruntime.InferenceSession(str(model), sess_options=options,
                                                    providers=["CPUExecutionProvider"])

    def synthesize(self, phonemes, pack, speed):
        """24 kHz float samples of `phonemes` (each in the vocabulary) in
        the voice `pack`, at `speed`."""
        numpy = self.numpy
        if pack not in self.packs:
            raise Unavailable(f"{PACKAGE[0]} {PACKAGE[1]} has no voice pack {pack}")
        ids = [0] + [self.vocabulary[symbol] for symbol in phonemes] + [0]
        style = self.packs[pack][min(len(ids) - 2, len(self.packs[pack]) - 1)][None, :]
        samples = self.session.run(None, {"input_ids": numpy.array([ids], dtype=numpy.int64), "style": style,
                                          "speed": numpy.array([speed], dtype=numpy.float32)})[0]
        return samples.reshape(-1)


# --- the phonemes -------------------------------------------------------------
# Mandarin through misaki's own reader; every other language through
# espeak-ng's IPA (the espeak-ng that espeakng-loader pins, not the
# system's) with misaki's clean-up, then each sound the model was not
# trained on written as the nearest one it was.

NEAREST = {
    "dʑ": "ʥ", "tɕ": "ʨ", "ʑ": "ʒ",   # Korean's alveolo-palatals
    "ɫ": "l", "ɭ": "l",              # dark and retroflex l (Korean, Russian)
    "ɵ": "o",                        # Russian ё after a soft consonant
    "ħ": "h", "ʕ": "ʔ",              # Arabic's pharyngeals
    "ˤ": "", "\u032a": "",           # pharyngealised, dental: the plain sound
    "¡": "", "¿": "",                # Spanish opening marks: the closing ones carry the tune
}
# And where a language's sound is nearer another of the model's than
# espeak-ng's symbol says, by the espeak-ng voice that reads it.
NEAREST_IN = {
    "de": {"ɜ": "ɐ"},                # the vowel of -er
    "es": {"ʎ": "ʝ"},                # ll as most Spanish speakers say it
    "hi": {"c": "ʧ", "ɟ": "ʤ"},      # च and ज are affricates
    "id": {"h ": " ", "h!": "!", "h…": "…", "h,": ","},  # a word's last h is only breath
    "ko": {"q": "k"},                # espeak-ng writes a tense or closed k so
    "ar": {"ʔ": ""},                 # the glottal stop, which the voices say as a t
}


def phonemes(reader, text, vocabulary):
    """The line `text` as the model's phonemes: `reader` is "misaki-zh" or
    an espeak-ng voice. A sound with no near one in the model stops it."""
    # A line that trails off ends in an ellipsis of the model's own.
    text = re.sub(r"(\.\.\.|…)+\s*$", "…", unicodedata.normalize("NFC", text).strip())
    text = re.sub(r"\s+", " ", text)  # no-break spaces before French marks
    if reader == "misaki-zh":
        from misaki import zh
        said = zh.ZHG2P()(text)[0]
    else:
        from misaki import espeak
        said = espeak.EspeakG2P(reader)(text)[0]
    said = re.sub(r"(?<=\w)\.(?=\w)", "", said)  # espeak-ng's Arabic marks an emphatic so
    nearest = {**NEAREST, **NEAREST_IN.get(reader, {})}
    for sound in sorted(nearest, key=len, reverse=True):
        said = said.replace(sound, nearest[sound])
    strange = sorted({symbol for symbol in said if symbol not in vocabulary})
    if strange:
        raise Unavailable(f"Kokoro has no phoneme for {', '.join(f'{s!r} (U+{ord(s):04X})' for s in strange)} "
                          f"in {text!r} ({said}): add its nearest to NEAREST in kokoro.py")
    return said
