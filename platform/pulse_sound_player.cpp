// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pulse_sound_player.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// libsndfile reads from memory through these, so built-in and disk sounds go
// the same way.
struct MemoryFile {
    // Owns the bytes while libsndfile reads them; position stays between 0 and the data size.
    QByteArray data;
    sf_count_t position = 0;
};

sf_count_t memLength(void* user) {
    return static_cast<MemoryFile*>(user)->data.size();
}

sf_count_t memSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : f->data.size();
    const sf_count_t target = base + offset;
    // The end itself is a valid target. Anything outside the data fails and leaves the position
    // alone: in 100 bytes, -10 from the end gives 90, while +1 gives -1.
    if (target < 0 || target > f->data.size())
        return -1;
    f->position = target;
    return f->position;
}

sf_count_t memRead(void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    // Cut to what is left, so a read near the end comes back short and one at the end returns 0.
    const sf_count_t n = std::min<sf_count_t>(count, f->data.size() - f->position);
    if (n <= 0)
        return 0;
    std::memcpy(ptr, f->data.constData() + f->position, static_cast<size_t>(n));
    f->position += n;
    return n;
}

sf_count_t memWrite(const void*, sf_count_t, void*) {
    // Fills the write slot of the callback table; the sound is opened for reading, so no bytes are
    // taken.
    return 0;
}
sf_count_t memTell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

}  // namespace

QString PulseSoundPlayer::resolve(const QByteArray& name) {
    if (name.isEmpty())
        return {};
    const QString path = QFile::decodeName(name);
    if (QFileInfo(path).isFile())
        return path;
    // A name with a slash means a place on disk, so it does not fall back to a built-in sound.
    if (path.contains(QLatin1Char('/')))
        return {};
    // "ding" becomes "DING.WAV", while a name with an extension keeps it. Entries are compared in
    // upper case but returned as spelled, since resource paths are case-sensitive.
    QString wanted = path.toUpper();
    if (QFileInfo(wanted).suffix().isEmpty())
        wanted += QLatin1String(".WAV");
    const QDir builtIn(QStringLiteral(":/sounds"));
    for (const QString& entry : builtIn.entryList(QDir::Files)) {
        if (entry.toUpper() == wanted)
            return builtIn.filePath(entry);
    }
    return {};
}

PulseSoundPlayer::~PulseSoundPlayer() {
    disconnect();
}

void PulseSoundPlayer::play(const QByteArray& name) {
    const QString path = resolve(name);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // memory and io must outlive the sound handle, because libsndfile calls back into them until
    // sf_close().
    MemoryFile memory{file.readAll(), 0};
    file.close();

    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!sound)
        return;
    // Also keeps the narrowing casts in connect() within range, and rejects a format before it can
    // size the sample buffer.
    if (info.channels < 1 || info.channels > static_cast<int>(PA_CHANNELS_MAX) ||
        info.samplerate <= 0) {
        sf_close(sound);
        return;
    }
    // The connection first: with no server there is nothing to decode for.
    const Format format{info.samplerate, info.channels};
    if (!connect(format)) {
        sf_close(sound);
        return;
    }
    // Samples are interleaved, one per channel in each frame: 22050 stereo frames need 44100
    // shorts.
    std::vector<short> samples(static_cast<size_t>(info.frames) * info.channels);
    // Fewer frames may be decoded than the header promised, so the byte count below uses this
    // result.
    const sf_count_t frames = sf_readf_short(sound, samples.data(), info.frames);
    sf_close(sound);
    if (frames <= 0)
        return;

    const size_t bytes = static_cast<size_t>(frames) * info.channels * sizeof(short);
    // A connection kept from an earlier cue may have lost its server (it
    // restarted, or the desktop session changed): the write then fails, and
    // the sound goes out on a fresh connection.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Returns at once on the first pass, as the stream is already open; after a failed write
        // it opens a new one.
        if (!connect(format))
            return;
        int error = 0;
        if (pa_simple_write(stream_, samples.data(), bytes, &error) == 0) {
            // Draining blocks until the cue has been played. If it fails, the connection is
            // dropped for the next cue, but this one is not sent again.
            if (pa_simple_drain(stream_, &error) != 0)
                disconnect();
            return;
        }
        disconnect();
    }
}

bool PulseSoundPlayer::connect(Format format) {
    // Only the format is compared, so a stream whose server has gone still passes; play() finds
    // that out when it writes.
    if (stream_ && format == format_)
        return true;
    disconnect();
    pa_sample_spec sample{};
    // Signed 16-bit in native byte order matches the shorts that sf_readf_short() delivers.
    sample.format = PA_SAMPLE_S16NE;
    sample.rate = static_cast<uint32_t>(format.rate);
    sample.channels = static_cast<uint8_t>(format.channels);
    int error = 0;
    stream_ = pa_simple_new(nullptr, "Numerola", PA_STREAM_PLAYBACK, nullptr, "cue", &sample,
                            nullptr, nullptr, &error);
    if (!stream_) {
        warnOnce(QStringLiteral("no sound server: %1").arg(QString::fromUtf8(pa_strerror(error))));
        return false;
    }
    format_ = format;
    return true;
}

void PulseSoundPlayer::disconnect() {
    // pa_simple_free() must not be given null, and clearing the pointer afterwards lets this be
    // called repeatedly.
    if (stream_)
        pa_simple_free(stream_);
    stream_ = nullptr;
}

void PulseSoundPlayer::beep() {
    QApplication::beep();
}

void PulseSoundPlayer::warnOnce(const QString& message) {
    // The flag is not reset, so later failures of this player stay silent even after sounds have
    // worked again.
    if (warned_)
        return;
    warned_ = true;
    std::fprintf(stderr, "numerola: sounds are off (%s)\n", qPrintable(message));
}
