/*
 * Works out how long a sound file lasts from its headers, without decoding the audio. ReadSeconds
 * looks at the first 12 bytes and passes the file to WaveSeconds or OggSeconds, which fetch the
 * pieces they need through ByteSource. A failure returns nullopt and puts the path and the reason
 * in the error text, mostly with a byte offset.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace vex {
namespace {

// Joins bytes lowest first, whatever the machine's own order: 0x44 0xAC gives 0xAC44, or 44100.
// The caller must have two bytes at the pointer.
std::uint32_t U16(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint64_t U64(const unsigned char* p) {
    return std::uint64_t(U32(p)) | std::uint64_t(U32(p + 4)) << 32;
}

// Compares without a length check, so callers first make sure that the tag's full length is there.
bool Tag(const unsigned char* p, std::string_view tag) {
    return std::memcmp(p, tag.data(), tag.size()) == 0;
}

// Random access to a file that may be large (a music loop): only the headers are read.
class ByteSource {
public:
    explicit ByteSource(const std::string& filePath) : stream(filePath, std::ios::binary) {
        if (!stream) return;
        stream.seekg(0, std::ios::end);
        // tellg gives -1 on failure, which must not turn into a huge unsigned size.
        size = std::uint64_t(std::max<std::streamoff>(0, stream.tellg()));
    }
    bool IsOpen() const { return bool(stream.is_open()); }
    std::uint64_t Size() const { return size; }

    // Fills OUT with up to COUNT bytes from OFFSET; fewer near the end of the file.
    void Read(std::uint64_t offset, std::size_t count, std::vector<unsigned char>& out) {
        out.clear();
        if (offset >= size) return;
        count = std::size_t(std::min<std::uint64_t>(count, size - offset));
        out.resize(count);
        // An earlier read that came up short leaves the stream in a failed state, in which the
        // next read would deliver nothing.
        stream.clear();
        stream.seekg(std::streamoff(offset));
        stream.read(reinterpret_cast<char*>(out.data()), std::streamsize(count));
        // Shrinks to what was really read, so callers can judge success by the size of the buffer.
        out.resize(std::size_t(std::max<std::streamsize>(0, stream.gcount())));
    }

private:
    std::ifstream stream;
    std::uint64_t size = 0;
};

std::string At(const std::string& filePath, std::uint64_t offset, std::string_view what) {
    return filePath + ", byte " + std::to_string(offset) + ": " + std::string(what);
}

// Walks the chunks until it has the format and the data size, plus the fact chunk's frame count
// for formats whose length can't be told from whole blocks. The data is measured, not read.
std::optional<double> WaveSeconds(ByteSource& file, const std::string& filePath,
                                  std::string& error) {
    constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    std::vector<unsigned char> bytes;
    bool haveFormat = false;
    std::uint32_t format = 0, rate = 0, byteRate = 0, blockAlign = 0;
    std::optional<std::uint32_t> factFrames;
    std::optional<std::uint64_t> dataBytes;

    // The first chunk follows the 12 bytes of "RIFF", the size and "WAVE" that ReadSeconds has
    // checked.
    std::uint64_t pos = 12;
    while (pos + 8 <= file.Size()) {
        file.Read(pos, 8, bytes);
        if (bytes.size() < 8) break;
        const std::string id(reinterpret_cast<const char*>(bytes.data()), 4);
        const std::uint64_t chunkSize = U32(bytes.data() + 4);
        const std::uint64_t body = pos + 8;
        const std::uint64_t available = file.Size() - body;
        if (id == "data") {
            if (!haveFormat) {
                error = At(filePath, pos, "data chunk comes before any fmt chunk");
                return std::nullopt;
            }
            // Writers that stream (or crash) leave the size at 0xFFFFFFFF or too large: what is
            // in the file is what plays.
            dataBytes = std::min(chunkSize, available);
            const bool framed = format == kPcm || format == kFloat || format == kExtensible;
            // For the three formats listed, the data size is enough. For others the walk goes on,
            // since a fact chunk may still follow the data.
            if (framed || factFrames) break;
        } else if (chunkSize > available) {
            error = At(filePath, pos,
                       "chunk '" + id + "' of " + std::to_string(chunkSize) +
                           " bytes runs past the end of the file");
            return std::nullopt;
        } else if (id == "fmt ") {
            if (chunkSize < 16) {
                error = At(filePath, pos,
                           "fmt chunk of " + std::to_string(chunkSize) +
                               " bytes is too short (16 needed)");
                return std::nullopt;
            }
            file.Read(body, 16, bytes);
            format = U16(bytes.data());
            rate = U32(bytes.data() + 4);
            byteRate = U32(bytes.data() + 8);
            blockAlign = U16(bytes.data() + 12);
            haveFormat = true;
            if (rate == 0) {
                error = At(filePath, body + 4, "sample rate is 0");
                return std::nullopt;
            }
        } else if (id == "fact" && chunkSize >= 4) {
            file.Read(body, 4, bytes);
            factFrames = U32(bytes.data());
        }
        // A 5-byte chunk takes up 6. The data chunk's stated size is used here unclamped; if it is
        // too large, pos lands past the end and the loop stops. In 64 bits, even 0xFFFFFFFF does
        // not wrap.
        pos = body + chunkSize + (chunkSize & 1);  // chunks are padded to an even length
    }

    if (!haveFormat) {
        error = At(filePath, 12, "no fmt chunk");
        return std::nullopt;
    }
    if (!dataBytes) {
        error = At(filePath, 12, "no data chunk");
        return std::nullopt;
    }
    if ((format == kPcm || format == kFloat || format == kExtensible) && blockAlign > 0) {
        // The whole-number division drops an incomplete last frame: 176402 bytes in blocks of 4
        // are 44100 frames, 1 second at 44100 Hz.
        return double(*dataBytes / blockAlign) / double(rate);
    }
    // The frame count is preferred, as the byte rate of a compressed format may be only an
    // average.
    if (factFrames) return double(*factFrames) / double(rate);
    if (byteRate > 0) return double(*dataBytes) / double(byteRate);
    error = At(filePath, 20,
               "format " + std::to_string(format) +
                   " gives neither a block size, a frame count nor a byte rate");
    return std::nullopt;
}

std::optional<double> OggSeconds(ByteSource& file, const std::string& filePath,
                                 std::string& error) {
    std::vector<unsigned char> head;
    // Room for the fixed page header, the longest segment table and the start of the first packet,
    // which names the codec.
    file.Read(0, 27 + 255 + 64, head);
    if (head.size() < 27) {
        error = At(filePath, 0, "Ogg page header is truncated");
        return std::nullopt;
    }
    const std::uint32_t serial = U32(head.data() + 14);
    // Byte 26 is the number of one-byte entries in the segment table, so with one segment the
    // packet starts at 28.
    const std::size_t packet = 27 + head[26];
    std::uint32_t rate = 0;
    std::uint64_t preSkip = 0;
    if (head.size() >= packet + 16 && head[packet] == 1 && Tag(&head[packet + 1], "vorbis")) {
        rate = U32(&head[packet + 12]);
    } else if (head.size() >= packet + 12 && Tag(&head[packet], "OpusHead")) {
        rate = 48000;  // Opus granule positions always count 48 kHz samples
        // Opus counts these leading samples in its positions, but they are not played, so they are
        // taken off at the end.
        preSkip = U16(&head[packet + 10]);
    } else {
        error = At(filePath, packet, "Ogg stream is neither Vorbis nor Opus");
        return std::nullopt;
    }
    if (rate == 0) {
        error = At(filePath, packet + 12, "sample rate is 0");
        return std::nullopt;
    }

    // The granule position of the stream's last page counts the samples of the whole stream. A
    // page is at most 65307 bytes, so the last one starts within the tail read here.
    const std::uint64_t tailSize = std::min<std::uint64_t>(file.Size(), 65536 + 27);
    const std::uint64_t tailStart = file.Size() - tailSize;
    std::vector<unsigned char> tail;
    file.Read(tailStart, std::size_t(tailSize), tail);
    // Searches backwards from the last place where a 27-byte header still fits, so the first match
    // is the last page. With exactly 27 bytes i starts at 1 and the body sees 0; with fewer the
    // loop does not run.
    for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
        const unsigned char* page = &tail[i];
        // The version and serial checks pass over an "OggS" that turns up by chance in the audio
        // data, and pages of other streams.
        if (!Tag(page, "OggS") || page[4] != 0 || U32(page + 14) != serial) continue;
        const std::uint64_t granule = U64(page + 6);
        if (granule == ~std::uint64_t(0)) continue;  // no packet ends on this page
        // Guards the unsigned subtraction, which would wrap for a stream no longer than its
        // skipped part. For Opus, position 48312 with 312 skipped gives 1 second.
        return granule > preSkip ? double(granule - preSkip) / double(rate) : 0.0;
    }
    error = At(filePath, tailStart, "no Ogg page with a granule position near the end");
    return std::nullopt;
}

}  // namespace

const std::string& AudioClip::Path() const {
    // Static, so that the returned reference stays valid when the clip has no info.
    static const std::string none;
    return info ? info->path : none;
}

double AudioClip::Seconds() const {
    return info ? info->seconds : 0.0;
}

std::optional<double> AudioClip::ReadSeconds(const std::string& filePath, std::string& error) {
    ByteSource file(filePath);
    if (!file.IsOpen()) {
        error = filePath + ": cannot be opened";
        return std::nullopt;
    }
    std::vector<unsigned char> magic;
    file.Read(0, 12, magic);
    // The size is tested first because Tag reads up to byte 12; a shorter file goes on to the Ogg
    // test, which needs only 4.
    if (magic.size() >= 12 && Tag(magic.data(), "RIFF") && Tag(magic.data() + 8, "WAVE")) {
        return WaveSeconds(file, filePath, error);
    }
    if (magic.size() >= 4 && Tag(magic.data(), "OggS")) return OggSeconds(file, filePath, error);
    error = At(filePath, 0, "neither a RIFF/WAVE nor an Ogg file");
    return std::nullopt;
}

}  // namespace vex
