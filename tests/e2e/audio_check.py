"""Checks what the game played, from a recording of it.

Usage: audio_check.py [--underruns] [--growth GROWTH] [--last-only] RECORDING SOUND_FOLDER STEM [STEM ...]

With --last-only, only the last clip is followed: it must sound whole, and
nothing after it (a game's last line, heard to its end).

The recording is raw 16-bit little-endian mono at 22050 Hz, the format the
game opens its audio device in (SDL's disk audio driver writes it as it is;
the PulseAudio test records its sink in the same format). Each expected clip
is found in it by its own sound, in order: each voiced part of the clip is
correlated with the recording, and the first place after the clip found
before where every part is heard, in order, where it belongs, is the clip.
So:
- every clip sounds whole; a clip cut short fails, unless the next clip
  stopped it after a pause long enough for all of it, in real time (the
  disk driver, running slow, mixes less of a clip than really played
  before the next one stops it);
- nothing else sounds: sound that none of the clips found accounts for (a
  clip played twice or out of its place, a stray clip) fails;
- the intro and game-over clips start at their fixed distances, within
  TIMING_SLACK_MS (widened where the disk driver stood still near a clip,
  or, on a sound server, by UNDERRUN_SLACK_MS for a later clip).

The distances are judged in real time, as the game keeps them, and not on
the recording's own clock where that clock is not real time: SDL's disk
audio driver writes a buffer and then sleeps for the buffer's length, so on a
busy machine it oversleeps and the recording holds less time than passed
(2 s between two clips have come out as 1.56 s). With --growth, a file of
"MILLISECONDS BYTES" lines from file_growth.py that tells when each part of
the recording was written, a place in the recording is read as the moment
it was written. A step of the game that runs late is followed by the next at
its own due time, so a real distance can come out short by that lateness
too: the slack is for that. The exact times are proven in virtual time;
this check catches a pause that is missing or doubled, or a clip out of
place, cut short, missing or played twice.

With --underruns (a real sound server): a client starved of the CPU
underruns, and the server plays silence inside a clip, which then comes out
longer, never shorter, and everything after it later. The silences are
taken out of the recording and the clips before they are compared; a clip
may sound up to UNDERRUN_SLACK_MS longer than itself, and a distance may
come out that much longer.
"""
import os
import sys
import wave

import numpy as np

RATE = 22050
WINDOW_MS = 10
LEVEL = 300  # RMS in 16-bit units that counts as sound
TIMING_SLACK_MS = 200
# The distances the game keeps between the starts of its clips, in ms.
DISTANCES = (("S001", "S002", 1600), ("End001", "End002", 3000), ("End002", "End003", 1000))
FIRST_ORDER_AFTER_S002_MS = 2000

# A clip is looked for where its first or second voiced part (PART_MS
# long) matches at least PART_MATCH, in normalized correlation; each of its
# voiced parts must then match at least PART_MATCH where it belongs. The
# clip itself matches 1.0 (the disk driver) or nearly (a sound server
# resamples it); another clip fails where the words differ (the orders share
# words: しろ, あか, あげて), and a clip cut short where it was cut.
PART_MS = 50
PART_MATCH = 0.8
PART_LEVEL = 1000  # RMS of a part that must be heard
# A part matches itself, less well, a pitch period or two away (the voice's
# period is about 6 ms): among its matches within this span of the earliest,
# the best is the part.
PITCH_SPAN_MS = 20
# A clip heard for at least this many parts and then not is a clip cut short
# (fewer, and it is no more than a word it shares with another clip).
CUT_HEARD_PARTS = 2
# A clip cut short by the next one is whole on a real device when the next
# one started at least its voice's length after it, less this (the growth
# file tells the moment a part was written to within a few tens of ms).
CUT_SLACK_MS = 50
# On a sound server whose client underruns: silence comes into a clip, and
# everything after it comes later; silence of at least SILENCE_RUN_MS is
# taken out before the clips are followed, which then line up to within
# UNDERRUN_FOLLOW_MS. A clip may sound up to UNDERRUN_SLACK_MS longer than
# itself, and a distance may come out that much longer: far less than a
# doubled pause would add (1000 ms at least).
SILENCE_RUN_MS = 4
SILENCE_LEVEL = 0
UNDERRUN_FOLLOW_MS = 20
UNDERRUN_SLACK_MS = 500
# The disk driver's file grows a block (4 KiB, 93 ms of sound) at a time;
# a longer wait between blocks is the driver standing still, looked for
# this far before a clip is written.
BLOCK_MS = 93
STALL_LOOKBACK_MS = 500
# The recording is searched for a clip this much at a time.
SEARCH_WINDOW_MS = 4000
# Sound outside every clip found, for this long, is a sound too many.
STRAY_MS = 30


def ms(samples):
    return int(round(samples * 1000 / RATE))


def samples_of(milliseconds):
    return int(round(milliseconds * RATE / 1000))


def softened(samples):
    """The samples below about 4 kHz. A sound server resamples a clip on its
    way to the sink and back, which blurs the highest frequencies (a hissed
    consonant alone can then match as little as 0.5); below 4 kHz a voice
    keeps its words, and every clip is told apart from the others."""
    taps = np.arange(-31, 32)
    kernel = np.sinc(2 * 4000 / RATE * taps) * np.hanning(len(taps))
    return np.convolve(samples, kernel / kernel.sum(), mode="same")


def levels(samples):
    """RMS of each WINDOW_MS window."""
    per_window = samples_of(WINDOW_MS)
    whole = len(samples) // per_window * per_window
    return np.sqrt(np.mean(samples[:whole].reshape(-1, per_window) ** 2, axis=1))


def without_silences(samples):
    """The samples without their runs of silence (no sample above
    SILENCE_LEVEL) of SILENCE_RUN_MS or more, and for each sample kept, its
    place in the samples given. (The server turns a clip's near silence
    into digital silence: both count alike.)"""
    silent = np.abs(samples) <= SILENCE_LEVEL
    edges = np.diff(np.concatenate([[0], silent.astype(np.int8), [0]]))
    keep = np.ones(len(samples), dtype=bool)
    for begin, end in zip(np.nonzero(edges == 1)[0], np.nonzero(edges == -1)[0]):
        if end - begin >= samples_of(SILENCE_RUN_MS):
            keep[begin:end] = False
    places = np.nonzero(keep)[0]
    return samples[places], places


class Clip:
    def __init__(self, path, silences_out=False):
        if not os.path.isfile(path):
            raise SystemExit(f"FAIL: the clip {path} is missing: the voice tool writes it "
                             "(bash tools/voice/make-voice.sh CODE)")
        with wave.open(path) as clip:
            if clip.getframerate() != RATE or clip.getnchannels() != 1 or clip.getsampwidth() != 2:
                raise SystemExit(f"FAIL: {path} is not 16-bit mono at {RATE} Hz")
            raw = np.frombuffer(clip.readframes(clip.getnframes()), dtype="<i2").astype(np.float64)
        places = np.arange(len(raw))
        if silences_out:
            raw, places = without_silences(raw)
        self.samples = softened(raw)
        # The voiced parts: each PART_MS piece of the clip that holds clear
        # sound. The quiet ones (silences between words, breaths) tell
        # nothing, and on a real server, cut by underruns, too little.
        length = samples_of(PART_MS)
        self.parts = [
            start for start in range(0, len(self.samples) - length + 1, length)
            if np.sqrt(np.mean(self.samples[start:start + length] ** 2)) >= PART_LEVEL
        ]
        # With its silences out, a clip ends on sound: its last part is the
        # one that ends with it (it may overlap the one before).
        tail = len(self.samples) - length
        if self.parts[-1] < tail and np.sqrt(np.mean(self.samples[tail:] ** 2)) >= PART_LEVEL:
            self.parts.append(tail)
        self.part_length = length
        self.voiced_end = self.parts[-1] + length
        # A voice often trails off after its last clear part (a soft final
        # consonant): that quiet tail, heard past the voiced end, is the
        # clip's own sound and no stray one.
        loud = np.nonzero(levels(raw) >= LEVEL)[0]
        self.quiet_tail = max(0, (int(loud[-1]) + 1) * samples_of(WINDOW_MS) - self.voiced_end) if len(loud) else 0
        # The same in the clip as it is, silences and all.
        self.voice_length = int(places[self.voiced_end - 1]) + 1


class Recording:
    """A recording, and the same as the clips are followed through it: with
    silences_out, without its runs of digital silence (each place of the
    recording followed has its place in the recording as it is)."""

    def __init__(self, path, growth=None, silences_out=False):
        with open(path, "rb") as raw:
            data = raw.read()
        self.samples = np.frombuffer(data[:len(data) // 2 * 2], dtype="<i2").astype(np.float64)
        followed, self.places = self.samples, None
        if silences_out:
            followed, self.places = without_silences(self.samples)
        # Padded, so that a clip still arriving at the end can be found (and
        # then counts as cut short).
        self.padded = softened(np.concatenate([followed, np.zeros(RATE * 2)]))
        self.followed_length = len(followed)
        self.written = self.read_growth(growth) if growth else None

    def original(self, position):
        """The place in the recording as it is of a place followed."""
        if self.places is None:
            return position
        if position < len(self.places):
            return int(self.places[position])
        return int(self.places[-1]) + 1 + position - len(self.places) if len(self.places) else position

    def read_growth(self, path):
        """(sizes in samples, ms) at which each size was first seen: the
        recording's own file, from its last truncation on (the game opens the
        device, and so the file, anew for each game)."""
        points = np.loadtxt(path, ndmin=2)
        times, sizes = points[:, 0], points[:, 1] // 2
        shrunk = np.nonzero(np.diff(sizes) < 0)[0]
        if len(shrunk):
            times, sizes = times[shrunk[-1] + 1:], sizes[shrunk[-1] + 1:]
        first = np.concatenate([[True], np.diff(sizes) > 0])
        return sizes[first], times[first]

    def real_ms(self, position):
        """The moment, in ms, at which the sample at `position` was written:
        on the growth file's clock when there is one, else the recording's."""
        position = self.original(position)
        if self.written is None:
            return ms(position)
        sizes, times = self.written
        # The file grows a block at a time: a sample inside a block was
        # written between the block before it and its own block.
        return float(np.interp(position + 1, sizes, times))

    def stall_ms(self, position):
        """How long, in ms, the disk driver may have stood still just before
        it wrote the sample at `position`: the longest wait between two
        blocks of its file in the STALL_LOOKBACK_MS before, beyond the time
        a block takes. A clip the game played on time during such a wait is
        written late by up to that much (0 without a growth file)."""
        if self.written is None:
            return 0.0
        sizes, times = self.written
        written = self.real_ms(position)
        seen = times[(times >= written - STALL_LOOKBACK_MS) & (times <= written + BLOCK_MS)]
        if len(seen) < 2:
            return 0.0
        return max(0.0, float(np.max(np.diff(seen))) - BLOCK_MS)

    def match(self, piece, first, last):
        """Normalized correlation of `piece` with the recording at each place
        from `first` to `last` (positions of the piece's first sample)."""
        first, last = max(first, 0), min(last, len(self.padded) - len(piece))
        if last < first:
            return np.zeros(0)
        return normalized_correlation(self.padded[first:last + len(piece)], piece)


def normalized_correlation(signal, piece):
    """For each place k at which piece fits in signal, the correlation of
    piece with signal[k:k + len(piece)], divided by both their norms: 1.0
    where the signal holds the piece itself (at any loudness)."""
    length = len(piece)
    size = 1 << int(np.ceil(np.log2(len(signal) + length)))
    products = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(piece[::-1], size), size)
    # products[k + length - 1] is the sum of signal[k + j] * piece[j].
    correlation = products[length - 1:len(signal)]
    energy = np.concatenate([[0.0], np.cumsum(signal ** 2)])
    energy = energy[length:] - energy[:-length]
    piece_energy = float(np.sum(piece ** 2))
    # A floor under the signal's energy: faint noise is no match, and
    # silence none at all.
    energy = np.maximum(energy, piece_energy * 0.01)
    return correlation / np.sqrt(energy * piece_energy)


class Walk:
    """Follows a clip's voiced parts through the recording from a place where
    its first sample may be: each part where it belongs, no earlier than the
    part before it, at most `late` samples later than the first part in
    all; the first part may be up to `late` early too (the place came from
    its second part). With `late` (a sound server that underruns), a part
    not heard whole may have had an underrun fall inside it: it is heard
    when its start sounds where the part before it was heard and its end
    where the part after it is."""

    def __init__(self, recording, clip, start, late):
        self.recording, self.clip, self.start, self.late = recording, clip, start, late
        # With silences taken out, a part may also come a little earlier
        # than the one before it.
        self.back = samples_of(UNDERRUN_FOLLOW_MS) // 2 if recording.places is not None else 0
        self.first = None  # the delay of the first part heard
        self.last = -late  # the delay of the last part heard
        self.missed = None  # (offset in the clip, best score) of the part not heard
        self.heard = 0  # parts heard, in a row from the first
        self.heard_end = None  # where the last part heard ends in the recording

    def whole(self):
        split = None  # a part not heard whole, waiting for the delay of the next
        for part in self.clip.parts:
            delay, score = self.place(part)
            if delay is None:
                if split is not None or not self.late:
                    self.missed = split or (part, score)
                    return False
                split = (part, score)
                continue
            if split is not None:
                if not self.heard_split(split[0], delay):
                    self.missed = split
                    return False
                split = None
                self.heard += 1
            self.first = delay if self.first is None else self.first
            self.last = delay
            self.heard += 1
            self.heard_end = self.start + part + delay + self.clip.part_length
        if split is not None:
            # The last part: an underrun in it leaves the rest of it later,
            # where nothing follows to tell how much later.
            if not self.heard_split(split[0], None):
                self.missed = split
                return False
        return True

    def piece(self, offset, length=None):
        return self.clip.samples[offset:offset + (length or self.clip.part_length)]

    def place(self, part):
        """The delay at which the part is heard, and its score; or None and
        its best score. Where it matches in several places, the best of the
        earliest few: an underrun only ever delays what follows, and a
        voiced sound also matches itself a pitch period or two away, less
        well."""
        # The first part sounds where the place to try came from (its own
        # or the second part's, which an underrun may have delayed).
        latest = samples_of(PITCH_SPAN_MS) if self.first is None else self.first + self.late
        base = self.start + part
        lowest = self.last - (self.back if self.first is not None else 0)
        scores = self.recording.match(self.piece(part), base + lowest, base + latest)
        if not len(scores):
            return None, -1.0
        heard = peaks(scores, PART_MATCH, 0)
        if not heard:
            return None, float(np.max(scores))
        earliest = [place for place in heard if place - heard[0] <= samples_of(PITCH_SPAN_MS)]
        best = max(earliest, key=lambda place: scores[place])
        return max(base + lowest, 0) + best - base, float(scores[best])

    def heard_split(self, part, after):
        """Whether the part is heard in two pieces, cut anywhere: the first
        at the delay of the part before it, the second at `after`, the delay
        of the part after it: an underrun fell between them. The first part
        has no part before it, and the last none after it: there the
        missing delay is any at which that piece's half matches well."""
        length = self.clip.part_length
        half = length // 2
        latest = self.late if self.first is None else self.first + self.late
        if self.first is None:
            befores = self.likely(part, half, (after or latest) - self.late, after or latest)
        else:
            befores = [self.last]
        afters = [after] if after is not None else self.likely(part + half, length - half, self.last, latest)
        return any(self.split_score(part, before, later) >= PART_MATCH
                   for before in befores for later in afters if later >= before - self.back)

    def likely(self, offset, length, earliest, latest):
        """The delays at which the piece at `offset` matches at least half
        well, from `earliest` to `latest`: where a piece may be."""
        base = self.start + offset
        scores = self.recording.match(self.piece(offset, length), base + earliest, base + latest)
        return [max(base + earliest, 0) + place - base for place in peaks(scores, 0.5, 0)]

    def split_score(self, part, before, after):
        """The best normalized correlation of the part with the recording
        heard as two pieces, its first samples at delay `before` and the rest
        at `after`, over every place to cut it."""
        piece = self.piece(part)
        early, late = self.heard_at(part, before), self.heard_at(part, after)
        if early is None or late is None:
            return -1.0
        # Cut before sample k, for each k: the early piece's first k samples,
        # the late piece's rest.
        dot = (np.concatenate([[0.0], np.cumsum(piece * early)])
               + np.concatenate([np.cumsum((piece * late)[::-1])[::-1], [0.0]]))
        energy = (np.concatenate([[0.0], np.cumsum(early ** 2)])
                  + np.concatenate([np.cumsum((late ** 2)[::-1])[::-1], [0.0]]))
        piece_energy = float(np.sum(piece ** 2))
        energy = np.maximum(energy, piece_energy * 0.01)
        return float(np.max(dot / np.sqrt(energy * piece_energy)))

    def heard_at(self, part, delay):
        """The recording where the part would be at this delay."""
        place = self.start + part + delay
        if place < 0 or place + self.clip.part_length > len(self.recording.padded):
            return None
        return self.recording.padded[place:place + self.clip.part_length]

    def span(self):
        """(start, end, cut) of the clip heard: its first sample, the end of
        its last voiced part heard, and, for a clip cut short, where its
        first part not heard would have been (else None)."""
        start = self.start + self.first
        if self.missed is None:
            return start, start + self.clip.voiced_end + self.last - self.first, None
        return start, self.heard_end, self.start + self.missed[0] + self.last


def peaks(scores, threshold, spacing):
    """In order, the place of the best score of each run of scores at or
    above threshold; runs less than `spacing` apart count as one."""
    found, last = [], None
    for place in np.nonzero(scores >= threshold)[0]:
        if found and place - last <= spacing + 1:
            if scores[place] > scores[found[-1]]:
                found[-1] = place
        else:
            found.append(place)
        last = place
    return found


def find_clip(recording, clip, stem, after, late_ms):
    """Finds the clip at or after the sample `after`. Gives (start, end,
    cut) as Walk.span does. The places to try are where its first or second
    voiced part sounds (an underrun may have split the first), in order:
    the first place where the clip is heard whole, or cut short after at
    least CUT_HEARD_PARTS of its parts, is the clip (the same clip may come
    again later; whether a cut is the game's is for check to judge)."""
    late = samples_of(late_ms)
    window = samples_of(SEARCH_WINDOW_MS)
    tried = set()
    # A window at a time, from the nearest: the clip is most often near.
    for low in range(after, recording.followed_length, window):
        places = set()
        for part in clip.parts[:2]:
            piece = clip.samples[part:part + clip.part_length]
            scores = recording.match(piece, low + part, low + part + window - 1)
            places.update(max(low + part, 0) + place - part for place in peaks(scores, PART_MATCH, clip.part_length))
        for start in sorted(places - tried):
            walk = Walk(recording, clip, start, late)
            if walk.whole() or walk.heard >= CUT_HEARD_PARTS:
                return walk.span()
        tried |= places
    raise SystemExit(f"FAIL: {stem} never sounded after {ms(recording.original(after))} ms of the recording")


def judge_cut(recording, clip, stem, start, cut, following, following_start):
    """A clip heard cut short, from `start` to `cut`, is the game's doing
    unless the next clip cut it (a new clip stops the one playing) after a
    pause long enough for the whole clip, in real time. The disk driver,
    writing less than real time, mixes less of a clip than really played
    before the next one stops it; a sound device plays it whole."""
    heard = f"{stem} was cut short at {ms(cut - start)} ms of its {ms(clip.voiced_end)} ms"
    if following is None or not cut - 2 * clip.part_length <= following_start <= cut + clip.part_length:
        instead = f", and {following} did not start there" if following else ""
        raise SystemExit(f"FAIL: {heard} (from {ms(recording.original(start))} ms of the recording){instead}: "
                         "cut short or garbled, or another clip that shares its first words in its place")
    gap = recording.real_ms(following_start) - recording.real_ms(start)
    if gap < ms(clip.voiced_end) - CUT_SLACK_MS:
        raise SystemExit(f"FAIL: {heard} by {following}, which started {gap:.0f} ms after it")
    print(f"  ({heard} by {following}, which started {gap:.0f} ms after it in real time: "
          "the driver wrote less than real time)", flush=True)


def stray_sound(recording, spans):
    """The first run of sound at least STRAY_MS long outside the spans, as
    (start ms, length ms), or None."""
    loud = levels(recording.samples) >= LEVEL
    per_window = samples_of(WINDOW_MS)
    for begin, end in spans:
        loud[begin // per_window:-(-end // per_window)] = False
    run = 0
    for window, sounding in enumerate(loud):
        run = run + 1 if sounding else 0
        if run * WINDOW_MS >= STRAY_MS:
            first = window - run + 1
            while first + run < len(loud) and loud[first + run]:
                run += 1
            return first * WINDOW_MS, run * WINDOW_MS
    return None


def check(recording, folder, stems, underruns=False):
    """Fails (SystemExit) unless the recording holds the clips named by
    `stems` as the game plays them. With underruns, the recording comes
    from a sound server whose client may underrun: give it with
    silences_out too."""
    # An underrun puts silence into a clip, and silence is taken out of both
    # the recording and the clips before they are compared: what is left
    # lines up to within a few milliseconds (the server's resampling rings
    # at the edges of a silence, which then comes out a little shorter or
    # longer). How much silence came in is judged apart (stretch_ms).
    silences_out = recording.places is not None
    late_ms = UNDERRUN_FOLLOW_MS if silences_out else UNDERRUN_SLACK_MS if underruns else 0
    stretch_ms = UNDERRUN_SLACK_MS if underruns else 0
    clips = {stem: Clip(f"{folder}/{stem}.wav", silences_out=silences_out) for stem in set(stems)}
    found, after = [], 0
    clock = ", in real time" if recording.written else ""
    for stem in stems:
        start, end, cut = find_clip(recording, clips[stem], stem, after, late_ms)
        if found and found[-1][3] is not None:
            judge_cut(recording, clips[found[-1][0]], found[-1][0], found[-1][1], found[-1][3], stem, start)
        found.append((stem, start, end, cut))
        # After a clip cut short, the next may start inside its last part heard.
        after = end if cut is None else max(start, cut - 2 * clips[stem].part_length)
        since = recording.real_ms(start) - recording.real_ms(found[0][1])
        sounding = recording.original(end - 1) + 1 - recording.original(start)
        print(f"{stem}: at {ms(recording.original(start))} ms of the recording ({since:.0f} ms after the first "
              f"clip{clock}), its voice ending {ms(sounding)} ms after its start (in the clip: "
              f"{ms(clips[stem].voice_length)})", flush=True)
        if cut is None and ms(sounding - clips[stem].voice_length) > stretch_ms:
            raise SystemExit(f"FAIL: {stem} sounded {ms(sounding)} ms, its clip {ms(clips[stem].voice_length)} ms")
    if found[-1][3] is not None:
        judge_cut(recording, clips[found[-1][0]], found[-1][0], found[-1][1], found[-1][3], None, None)
    stray = stray_sound(recording, [(recording.original(start),
                                     recording.original(end - 1) + 1 + (clips[stem].quiet_tail if cut is None else 0))
                                    for stem, start, end, cut in found])
    if stray:
        raise SystemExit(f"FAIL: sound at {stray[0]} ms of the recording, {stray[1]} ms long, "
                         "is none of the expected clips")
    starts = {}
    for stem, start, _, _ in found:
        starts.setdefault(stem, recording.real_ms(start))
    places = {stem: start for stem, start, _, _ in reversed(found)}
    places["the first order"], starts["the first order"] = found[2][1], recording.real_ms(found[2][1])
    for first, second, distance in DISTANCES + (("S002", "the first order", FIRST_ORDER_AFTER_S002_MS),):
        measured = starts[second] - starts[first]
        # A driver that stood still near a clip wrote it late, or, inside one
        # of its blocks, seemingly early (a block's samples are read as
        # written evenly between it and the block before).
        stalls = recording.stall_ms(places[first]) + recording.stall_ms(places[second])
        early = TIMING_SLACK_MS + stalls
        late = TIMING_SLACK_MS + stretch_ms + stalls
        if not -early <= measured - distance <= late:
            raise SystemExit(f"FAIL: {second} started {measured:.0f} ms after {first}, not {distance} "
                             f"(allowed: {-early:.0f} to +{late:.0f} ms)")


def check_last(recording, folder, stems, underruns=False):
    """Fails (SystemExit) unless the last of `stems` sounds whole, and
    nothing after it: a game's last line, heard to its end, with nothing
    repeated or cut after it. The clips before it are not followed."""
    stem = stems[-1]
    clip = Clip(f"{folder}/{stem}.wav", silences_out=recording.places is not None)
    late_ms = UNDERRUN_FOLLOW_MS if recording.places is not None else UNDERRUN_SLACK_MS if underruns else 0
    start, end, cut = find_clip(recording, clip, stem, 0, late_ms)
    print(f"{stem}: at {ms(recording.original(start))} ms of the recording, its voice ending "
          f"{ms(recording.original(end - 1) + 1 - recording.original(start))} ms after its start "
          f"(in the clip: {ms(clip.voice_length)})", flush=True)
    if cut is not None:
        raise SystemExit(f"FAIL: {stem} was cut short at {ms(cut - start)} ms of its {ms(clip.voiced_end)} ms")
    after = recording.original(end - 1) + 1 + clip.quiet_tail
    stray = stray_sound(recording, [(0, after)])
    if stray:
        raise SystemExit(f"FAIL: sound at {stray[0]} ms of the recording, {stray[1]} ms long, after {stem}")


def main():
    args = sys.argv[1:]
    underruns, growth, judge = False, None, check
    while args and args[0].startswith("--"):
        if args[0] == "--underruns":
            underruns = True
            args = args[1:]
        elif args[0] == "--last-only":
            judge = check_last
            args = args[1:]
        elif args[0] == "--growth":
            growth = args[1]
            args = args[2:]
        else:
            raise SystemExit(f"FAIL: no such option: {args[0]}")
    recording_path, folder, stems = args[0], args[1], args[2:]
    if not underruns:
        judge(Recording(recording_path, growth), folder, stems)
    else:
        # Two ways to follow a clip through underruns: with the silences
        # taken out (any number of underruns, but the server's near
        # silences may come out as silence and shift a part), or as it is,
        # each part up to UNDERRUN_SLACK_MS late (a part cut by more than
        # one underrun is not heard): the clips as the game played them
        # pass one way or the other.
        try:
            judge(Recording(recording_path, growth, silences_out=True), folder, stems, underruns)
        except SystemExit as first:
            print(f"{first} (with the silences out); as it is:", flush=True)
            judge(Recording(recording_path, growth), folder, stems, underruns)
    print("the last clip played whole, and nothing sounded after it" if judge is check_last else
          "the clips played whole, in order, at their times, and nothing else sounded")


if __name__ == "__main__":
    main()
