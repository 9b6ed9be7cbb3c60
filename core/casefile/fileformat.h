// The case file's stored form around the object tree: the raw Deflate of
// the body (no zlib or gzip wrapper) with a cap on what inflating may
// produce, the first bytes that tell the kinds of file apart, and the names
// the header carries.
#pragma once

#include "core/framework/krstream.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace kr {

// First byte of a case file of this program, and of a version-2 file.
inline constexpr uint8_t CaseFileMark = 0xFF;
inline constexpr uint8_t KR2FileMark = 31;
// The oldest program whose header carries the file version in its own field.
inline constexpr int32_t HeaderVersionFieldAppVersion = 600035295;
// The header-version byte saying the file version is in that field.
inline constexpr uint8_t HeaderVersionInField = 255;
// The body's magic text.
inline constexpr char16_t CaseFileMagic[] = u"#%KR%#";

// Inflating a body stops with a read error beyond this: a crafted file
// cannot make the program allocate more (a real bill is far smaller).
inline constexpr int64_t MaxInflatedBodyBytes = int64_t(512) * 1024 * 1024;

// Raw Deflate at the normal level with a 32 KB window; raises EkrError
// when zlib fails.
QByteArray DeflateRaw(QByteArrayView Data);
// The raw Deflate of a body fed to it in pieces as the body is written
// (as a stream's sink), compressed on a thread of its own beside the
// writing; Finish gives the same bytes DeflateRaw gives for the whole body.
// A few pieces wait at most: a writer that runs ahead waits for the
// compressor, so the body is never held whole.
class StreamingDeflater : public ByteSink
{
public:
    StreamingDeflater();
    ~StreamingDeflater() override;
    StreamingDeflater(const StreamingDeflater&) = delete;
    StreamingDeflater& operator=(const StreamingDeflater&) = delete;

    void Take(QByteArray Bytes) override;
    void Restart() override;
    // The compressed stream of every piece taken since the start (or the
    // last restart); raises EkrError when zlib failed.
    QByteArray Finish();

private:
    struct Worker;
    std::unique_ptr<Worker> FWorker;
};

// A raw Deflate stream inflated in pieces on a thread of its own (a small
// one in the reader's thread, as it asks), as a stream's source: the
// reader works on one piece while the next is being inflated, and the body
// is never held whole. The compressed bytes must
// outlast it. Next raises EkrStreamReadError where the stream is damaged
// or cut short, or would inflate beyond Cap; Finish, once the reader is
// done, checks the rest of the stream the same way (the bytes after its
// final block are ignored, as InflateRaw ignores them).
class StreamingInflater : public ByteSource
{
public:
    explicit StreamingInflater(QByteArrayView Packed, int64_t Cap = MaxInflatedBodyBytes);
    ~StreamingInflater() override;
    StreamingInflater(const StreamingInflater&) = delete;
    StreamingInflater& operator=(const StreamingInflater&) = delete;

    QByteArray Next() override;
    void Finish();

private:
    struct Worker;
    std::unique_ptr<Worker> FWorker;
};

// The piece a body is handed to the compressor in.
inline constexpr int64_t DeflatePieceBytes = 512 * 1024;
// The largest piece a body is inflated in (the first ones are smaller).
inline constexpr int64_t InflatePieceBytes = 512 * 1024;
// Compressed bodies up to this size are inflated in the reader's thread.
inline constexpr int64_t InflateInReaderBytes = 64 * 1024;

// Inflates one raw Deflate stream to its final block (anything after it is
// ignored); raises EkrStreamReadError for a damaged or truncated stream or
// one that would inflate beyond Cap.
QByteArray InflateRaw(QByteArrayView Data, int64_t Cap = MaxInflatedBodyBytes);

// The file name with the temporary marker "_&TMP" before its extension.
QString TempSaveFileName(const QString& FileName);

} // namespace kr
