#include "writers/rtfengine.h"

#include "core/framework/filesystem.h"
#include "core/framework/krexceptions.h"
#include "core/framework/prompt.h"
#include "writers/exportcell.h"
#include "writers/rtftext.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace {

constexpr int RtfEngineLineWidth = 150;

// Appends the decimal digits of v without a temporary string.
void RtfEngineAppendInt(QString& Out, qint64 v)
{
    char Buffer[24];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, v);
    Out.append(QLatin1StringView(Buffer, Result.ptr - Buffer));
}

// The same straight into a row's bytes (at most 20 characters: a sign and
// 19 digits).
template <typename Bytes>
void RtfEngineAppendInt(Bytes& Out, qint64 v)
{
    constexpr qsizetype Room = 20;
    char* At = Out.Extend(Room);
    const auto Result = std::to_chars(At, At + Room, v);
    Out.Shrink(Room - (Result.ptr - At));
}

// A control word (ASCII) added to text of either width.
void RtfEnginePut(QString& Out, QLatin1StringView Word)
{
    Out += Word;
}

template <typename Bytes>
void RtfEnginePut(Bytes& Out, QLatin1StringView Word)
{
    Out.Append(Word.data(), Word.size());
}

// Appends Text as single bytes the way QString::toLatin1 makes them: a
// character beyond Latin-1 becomes '?'.
void RtfEngineLatin1Into(char* To, QStringView Text)
{
    const char16_t* In = Text.utf16();
    for (qsizetype i = 0; i < Text.size(); ++i)
        To[i] = In[i] > 0xFF ? '?' : char(In[i]);
}

void RtfEngineAppendLatin1(QByteArray& Out, QStringView Text)
{
    const qsizetype From = Out.size();
    Out.resize(From + Text.size());
    RtfEngineLatin1Into(Out.data() + From, Text);
}

template <typename Bytes>
void RtfEngineAppendLatin1(Bytes& Out, QStringView Text)
{
    RtfEngineLatin1Into(Out.Extend(Text.size()), Text);
}

// Text as bytes with Latin-1 kept byte for byte and every character beyond
// it as "\uN?", as cell text writes it: a section head's header and footer
// keep their dashes and quotes.
QByteArray RtfEngineHeadBytes(QStringView Text)
{
    QByteArray Out;
    Out.reserve(Text.size());
    for (const QChar q : Text) {
        const char16_t c = q.unicode();
        if (c <= 0xFF) {
            Out.append(char(c));
            continue;
        }
        Out.append("\\u");
        Out.append(QByteArray::number(c > 32767 ? int(c) - 65536 : int(c)));
        Out.append('?');
    }
    return Out;
}

constexpr char RtfEngineHexDigits[] = "0123456789ABCDEF";

// Which characters a text run copies as they stand: in RTF text (below 128,
// neither tab nor CR), or in data text (32 to 127 but the backslash and the
// braces).
enum class TRtfEngineRun { Rtf, Plain };

#ifdef __SSE2__
// The lanes of eight characters that do not stand as they are, as a mask.
template <TRtfEngineRun Kind>
int RtfEngineSpecialLanes(__m128i v)
{
    const __m128i Ascii = _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128());
    __m128i Special;
    if constexpr (Kind == TRtfEngineRun::Rtf) {
        Special = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(short(u'\t'))),
                               _mm_cmpeq_epi16(v, _mm_set1_epi16(short(u'\r'))));
    } else {
        // Below 128 here, so the signed comparison holds.
        const __m128i Control = _mm_cmplt_epi16(v, _mm_set1_epi16(32));
        const __m128i Braces = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(short(u'{'))),
                                            _mm_cmpeq_epi16(v, _mm_set1_epi16(short(u'}'))));
        Special = _mm_or_si128(_mm_or_si128(Control, Braces), _mm_cmpeq_epi16(v, _mm_set1_epi16(short(u'\\'))));
    }
    return _mm_movemask_epi8(_mm_andnot_si128(Special, Ascii)) ^ 0xFFFF;
}
#endif

// Copies the characters from In on that stand as they are to To as bytes,
// up to n; gives how many.
template <TRtfEngineRun Kind>
qsizetype RtfEngineCopyStandingRun(const char16_t* In, qsizetype n, char* To)
{
    qsizetype k = 0;
#ifdef __SSE2__
    // Sixteen at a time while all sixteen stand, then eight.
    for (; n - k >= 16; k += 16) {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(In + k));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(In + k + 8));
        if (RtfEngineSpecialLanes<Kind>(v0) | RtfEngineSpecialLanes<Kind>(v1))
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(To + k), _mm_packus_epi16(v0, v1));
    }
    for (; n - k >= 8; k += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(In + k));
        if (RtfEngineSpecialLanes<Kind>(v))
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(To + k), _mm_packus_epi16(v, v));
    }
    if (k < n && n >= 8 && n - k < 8) {
        // The last few: the last eight, overlapping what was copied, when
        // they all stand.
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(In + n - 8));
        if (!RtfEngineSpecialLanes<Kind>(v)) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(To + n - 8), _mm_packus_epi16(v, v));
            return n;
        }
    }
#endif
    for (; k < n; ++k) {
        const char16_t c = In[k];
        if constexpr (Kind == TRtfEngineRun::Rtf) {
            if (c >= 128 || c == u'\t' || c == u'\r')
                break;
        } else {
            if (c >= 128 || c < 32 || c == u'\\' || c == u'{' || c == u'}')
                break;
        }
        To[k] = char(c);
    }
    return k;
}

// A character up to 255 as "\'hh".
template <typename Bytes>
void RtfEngineAppendHex(Bytes& Out, char16_t c)
{
    const char Hex[4] = {'\\', '\'', RtfEngineHexDigits[(c >> 4) & 0xF], RtfEngineHexDigits[c & 0xF]};
    Out.Append(Hex, 4);
}

// Text appended as the bytes it makes (all ASCII), in one pass. RTF text as
// TextToRTF converts it: line breaks as "\line ", tabs as "\tab ",
// characters above 127 as "\'hh" or "\uN?" (N signed, as RTF reads it).
// Data text as TRTFText::Plain escapes it: besides, every CR, LF or CR LF as
// "\line ", backslashes and braces and other control characters as "\'hh".
template <TRtfEngineRun Kind, typename Bytes>
void RtfEngineAppendText(Bytes& Out, QStringView Text)
{
    const char16_t* In = Text.utf16();
    const qsizetype n = Text.size();
    qsizetype i = 0;
    while (i < n) {
        // The run of characters that stand as they are is copied as it is
        // found, into room for the rest of the text.
        char* To = Out.Extend(n - i);
        const qsizetype Run = RtfEngineCopyStandingRun<Kind>(In + i, n - i, To);
        Out.Shrink(n - i - Run);
        i += Run;
        if (i == n)
            break;
        const char16_t c = In[i];
        const bool CRLF = c == u'\r' && i + 1 < n && In[i + 1] == u'\n';
        if (CRLF || (Kind == TRtfEngineRun::Plain && (c == u'\r' || c == u'\n'))) {
            Out.Append("\\line ", 6);
            i += CRLF ? 1 : 0;
        } else if (c == u'\t') {
            Out.Append("\\tab ", 5);
        } else if (c < 128) {
            // A lone CR in RTF text; the rest only in data text.
            if (Kind == TRtfEngineRun::Rtf) {
                Out.Append(char(c));
                Out.NoteRawCR();
            }
            else if (c == u'\\')
                Out.Append("\\'5c", 4);
            else if (c == u'{')
                Out.Append("\\'7b", 4);
            else if (c == u'}')
                Out.Append("\\'7d", 4);
            else
                RtfEngineAppendHex(Out, c); // other control characters, kept visible to readers
        } else if (c <= 255) {
            RtfEngineAppendHex(Out, c);
        } else {
            Out.Append("\\u", 2);
            RtfEngineAppendInt(Out, c > 32767 ? int(c) - 65536 : int(c));
            Out.Append('?');
        }
        ++i;
    }
}

// Asks for a large buffer to be backed by large pages. The document's
// buffers are written once, front to back, into fresh memory: faulting that
// in a small page at a time costs more than writing it. Only advice: where
// the system gives no large pages, nothing changes.
void RtfEngineAdviseLargePages(const QByteArray& Buffer)
{
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t LargePage = uintptr_t(2) << 20;
    const auto Start = uintptr_t(Buffer.constData());
    const uintptr_t From = (Start + LargePage - 1) & ~(LargePage - 1);
    const uintptr_t To = (Start + uintptr_t(Buffer.capacity())) & ~(LargePage - 1);
    if (To > From)
        madvise(reinterpret_cast<void*>(From), To - From, MADV_HUGEPAGE);
#else
    (void)Buffer;
#endif
}

// Memory for a run of Capacity bytes that holds the Used bytes of the run
// of OldCapacity at Data (nullptr for none) at its start; nullptr when there
// is none. Runs are mapped pages of their own: growing moves the pages,
// never the bytes.
char* RtfEngineGrowRun(char* Data, qsizetype Used, qsizetype OldCapacity, qsizetype Capacity)
{
#if defined(__linux__) && defined(MREMAP_MAYMOVE)
    auto Map = [](qsizetype Size) {
        return mmap(nullptr, size_t(Size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    };
    void* p = Data ? mremap(Data, size_t(OldCapacity), size_t(Capacity), MREMAP_MAYMOVE) : Map(Capacity);
    if (p == MAP_FAILED && Data) {
        // Where the pages cannot be moved (some memory checkers refuse),
        // the bytes are copied into a new run.
        p = Map(Capacity);
        if (p != MAP_FAILED) {
            std::memcpy(p, Data, size_t(Used));
            munmap(Data, size_t(OldCapacity));
        }
    }
    if (p == MAP_FAILED)
        return nullptr;
    char* Run = static_cast<char*>(p);
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t LargePage = uintptr_t(2) << 20;
    const uintptr_t From = (uintptr_t(Run) + LargePage - 1) & ~(LargePage - 1);
    const uintptr_t To = (uintptr_t(Run) + uintptr_t(Capacity)) & ~(LargePage - 1);
    if (To > From)
        madvise(reinterpret_cast<void*>(From), To - From, MADV_HUGEPAGE);
#endif
    return Run;
#else
    (void)Used;
    (void)OldCapacity;
    return static_cast<char*>(std::realloc(Data, size_t(Capacity)));
#endif
}

void RtfEngineFreeRun(char* Data, qsizetype Capacity)
{
    if (!Data)
        return;
#if defined(__linux__) && defined(MREMAP_MAYMOVE)
    munmap(Data, size_t(Capacity));
#else
    (void)Capacity;
    std::free(Data);
#endif
}

// Runs a document let go of, kept for the next one. A fresh run's pages are
// mapped in and zeroed one by one as the bytes first reach them, which for
// a big bill's export costs a few per cent of making it; a run kept is
// written over instead. Two are kept (a document's last section and the
// piece being spilled), of the spill's size or a little more: a run that
// grew bigger goes back to the system.
class TRtfEngineSpareRuns
{
public:
    // A kept run of at least AtLeast bytes, with its capacity; none: false.
    bool Take(qsizetype AtLeast, char*& Data, qsizetype& Capacity)
    {
        const std::lock_guard<std::mutex> Lock(FMutex);
        for (int i = 0; i < FCount; ++i)
            if (FRuns[i].Capacity >= AtLeast) {
                Data = FRuns[i].Data;
                Capacity = FRuns[i].Capacity;
                FRuns[i] = FRuns[--FCount];
                return true;
            }
        return false;
    }
    // Keeps the run if there is room for it; false when it is to be freed.
    bool Keep(char* Data, qsizetype Capacity)
    {
        if (Capacity > LargestKept)
            return false;
        const std::lock_guard<std::mutex> Lock(FMutex);
        if (FCount == Kept)
            return false;
        FRuns[FCount++] = {Data, Capacity};
        return true;
    }

private:
    static constexpr int Kept = 2;
    static constexpr qsizetype LargestKept = qsizetype(8) << 20;
    struct TRun
    {
        char* Data;
        qsizetype Capacity;
    };
    std::mutex FMutex;
    TRun FRuns[Kept] = {};
    int FCount = 0;
};

// Never destroyed, so that a document let go of as the program ends finds
// it still there.
TRtfEngineSpareRuns& RtfEngineSpareRuns()
{
    static auto* Runs = new TRtfEngineSpareRuns;
    return *Runs;
}

const char* const RtfEngineSpillReadError =
    "Error reading back the exported document from its temporary file.";

const char* const RtfEngineSaveError =
    "Error saving the exported document to disk. Please check that path specified exists and, "
    "if it is on a network volume, that that you are still connected to the network";

template <typename Text>
void RtfEngineAppendTabStops(Text& Out, const TTabAlignmentArray& Align, const TTabPosArray& Pos)
{
    if (Align.isEmpty() || Align.size() != Pos.size())
        return;
    for (qsizetype i = 0; i < Pos.size(); ++i) {
        switch (Align.at(i)) {
        case taRight: RtfEnginePut(Out, QLatin1StringView("\\tqr")); break;
        case taCentre: RtfEnginePut(Out, QLatin1StringView("\\tqc")); break;
        case taDecimal: RtfEnginePut(Out, QLatin1StringView("\\tqdec")); break;
        case taLeft: break;
        }
        RtfEnginePut(Out, QLatin1StringView("\\tx"));
        RtfEngineAppendInt(Out, Pos.at(i));
    }
}

QLatin1StringView RtfEngineAlignmentRTF(TParagraphAlignment Alignment)
{
    switch (Alignment) {
    case paCentre: return QLatin1StringView("\\qc");
    case paRight: return QLatin1StringView("\\qr");
    case paJustify: return QLatin1StringView("\\qj");
    case paLeft: break;
    }
    return QLatin1StringView("\\ql");
}

QLatin1StringView RtfEngineKeepRTF(TParagraphKeep Keep)
{
    switch (Keep) {
    case pkTogether: return QLatin1StringView("\\keep");
    case pkNext: return QLatin1StringView("\\keepn");
    case pkNone: break;
    }
    return QLatin1StringView();
}

// Inserts (Pos, Alignment) in position order, after stops at the same position.
void RtfEngineInsertTabStop(TTabPosArray& Positions, TTabAlignmentArray& Alignments, int32_t Pos,
                   TTabAlignment Alignment)
{
    qsizetype i = 0;
    while (i < Positions.size() && Positions.at(i) <= Pos)
        ++i;
    Positions.insert(i, Pos);
    Alignments.insert(i, Alignment);
}

QString RtfEngineShapeRTF(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, TColor Colour)
{
    return QStringLiteral("{\\shp{\\*\\shpinst\\shpleft%1\\shptop%2\\shpright%3\\shpbottom%4"
                          "\\shpfhdr1\\shpbxmargin\\shpbymargin\\shpwr3\\shpwrk3\\shpfblwtxt1\\shpz0"
                          "\\shplid1025{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn linecolor}{\\sv %5}}}}")
        .arg(Left).arg(Top).arg(Right).arg(Bottom).arg(Colour);
}

QString RtfEngineHeaderFooterLetter(THeaderFooterPageType Type)
{
    switch (Type) {
    case hfpFirst: return QStringLiteral("f");
    case hfpLeft: return QStringLiteral("l");
    case hfpRight: return QStringLiteral("r");
    case hfpAll: break;
    }
    return QString();
}

std::string_view RtfEngineBorderStyleWord(TParagraphBorderStyle Style)
{
    static constexpr std::string_view Words[] = {
        "\\brdrs", "\\brdrth", "\\brdrsh", "\\brdrdb", "\\brdrdot", "\\brdrdash", "\\brdrhair",
        "\\brdrdashsm", "\\brdrdashdot", "\\brdrdashdotdot", "\\brdrinset", "\\brdroutset",
        "\\brdrtriple", "\\brdrthtnsg", "\\brdrtnthsg", "\\brdrtnthtnsg", "\\brdrthtnmg",
        "\\brdrtnthmg", "\\brdrtnthtnmg", "\\brdrthtnlg", "\\brdrtnthlg", "\\brdrtnthtnlg",
        "\\brdrwavy", "\\brdrwavydb", "\\brdrdashdotstr", "\\brdremboss", "\\brdrengrave",
        "\\brdrframe",
    };
    const int i = int(Style);
    return i >= 0 && i < int(std::size(Words)) ? Words[i] : std::string_view("\\brdrnone");
}

// A cell definition, or the opening of a row or of a cell's text, put
// together on the stack and added to the row in one step. The longest (a
// definition with a merge, four borders of the longest style with colours,
// a shading and the edge) is well under its room.
class TRtfEngineCellText
{
public:
    void Put(std::string_view Word)
    {
        if (Word.empty())
            return;
        std::memcpy(FData + FSize, Word.data(), Word.size());
        FSize += Word.size();
    }
    void PutInt(qint64 v) { FSize = size_t(std::to_chars(FData + FSize, FData + sizeof FData, v).ptr - FData); }
    const char* Data() const { return FData; }
    qsizetype Size() const { return qsizetype(FSize); }

private:
    char FData[512];
    size_t FSize = 0;
};

} // namespace

// --- The spill file

// A file without a name (or one whose name is removed at once), so nothing
// is left behind whatever happens to the process; bytes go on at its end
// and are read back from anywhere. A piece is written on a thread of its
// own while the document goes on being made, one piece at a time: the
// copy into the file costs about as much as making the bytes did.
class TkrRTFEngine::TSpillFile
{
public:
    // A spill file in the first of Folders that takes one; null when none does.
    static std::unique_ptr<TSpillFile> Open(const QStringList& Folders);
    ~TSpillFile();
    TSpillFile(const TSpillFile&) = delete;
    TSpillFile& operator=(const TSpillFile&) = delete;

    // The bytes appended, written or still being written.
    qsizetype Size() const { return FSize; }
    // Puts Bytes at the end: they are taken, and Bytes is left empty with
    // the memory of the piece before. False, with Bytes as they were, once
    // a piece could not be written; that piece is then read back from
    // memory, and nothing more is appended.
    bool Append(TByteRun& Bytes);
    // Reads Size bytes from Offset into Out; false when they cannot all be read.
    bool Read(qsizetype Offset, char* Out, qsizetype Size) const;
    // Of Size(), the bytes of the piece that could not be written.
    qsizetype HeldInMemory() const
    {
        Settle();
        return FFailed ? FPiece.Size() : 0;
    }

private:
    explicit TSpillFile(int Fd) : FFd(Fd) {}
    // Waits for the piece being written, and learns whether it went.
    void Settle() const;
    bool WritePiece() const;
    int FFd;
    qsizetype FSize = 0;
    // The last piece handed over: written on FWriting, then kept for its
    // memory, or for its bytes when it could not be written (FFailed).
    mutable std::thread FWriting;
    TByteRun FPiece;
    qsizetype FPieceAt = 0;
    mutable bool FPieceWritten = true; // set by the writing thread, read once it is joined
    mutable bool FFailed = false;
};

std::unique_ptr<TkrRTFEngine::TSpillFile> TkrRTFEngine::TSpillFile::Open(const QStringList& Folders)
{
    int Fd = -1;
#ifdef O_TMPFILE
    for (qsizetype i = 0; i < Folders.size() && Fd < 0; ++i)
        if (!Folders.at(i).isEmpty())
            Fd = ::open(QFile::encodeName(Folders.at(i)).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
    if (Fd < 0 && !Folders.isEmpty() && !Folders.last().isEmpty()) {
        // A file system without nameless files: a name in the last folder
        // (the temporary one, never a shared document folder), removed at once.
        QByteArray Name = QFile::encodeName(Folders.last()) + "/.karvell-rtf-XXXXXX";
        Fd = ::mkostemp(Name.data(), O_CLOEXEC);
        if (Fd >= 0)
            ::unlink(Name.constData());
    }
    return Fd < 0 ? nullptr : std::unique_ptr<TSpillFile>(new TSpillFile(Fd));
}

namespace {

// Runs Step(Done) (a pread or pwrite of what is left after Done bytes)
// until Size bytes have gone; false when a step fails or moves nothing.
template <typename StepFn>
bool RtfEngineWholeTransfer(qsizetype Size, StepFn&& Step)
{
    qsizetype Done = 0;
    while (Done < Size) {
        const ssize_t n = Step(Done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        Done += n;
    }
    return true;
}

} // namespace

TkrRTFEngine::TSpillFile::~TSpillFile()
{
    Settle();
    ::close(FFd);
}

bool TkrRTFEngine::TSpillFile::WritePiece() const
{
    return RtfEngineWholeTransfer(FPiece.Size(), [&](qsizetype Done) {
        return ::pwrite(FFd, FPiece.Data() + Done, size_t(FPiece.Size() - Done), off_t(FPieceAt + Done));
    });
}

void TkrRTFEngine::TSpillFile::Settle() const
{
    if (FWriting.joinable())
        FWriting.join();
    if (!FPieceWritten)
        FFailed = true;
}

bool TkrRTFEngine::TSpillFile::Append(TByteRun& Bytes)
{
    Settle();
    if (FFailed)
        return false;
    if (Bytes.Size() == 0)
        return true;
    FPiece.Clear();
    std::swap(FPiece, Bytes);
    FPieceAt = FSize;
    FSize += FPiece.Size();
    FPieceWritten = false;
    try {
        FWriting = std::thread([this] { FPieceWritten = WritePiece(); });
    } catch (const std::system_error&) {
        // No thread to be had: the piece is written here.
        FPieceWritten = WritePiece();
    }
    return true;
}

bool TkrRTFEngine::TSpillFile::Read(qsizetype Offset, char* Out, qsizetype Size) const
{
    Settle();
    if (Offset < 0 || Size < 0 || Offset + Size > FSize)
        return false;
    // The piece that could not be written is the file's last, held in memory.
    if (FFailed && Offset + Size > FPieceAt) {
        const qsizetype From = std::max(Offset, FPieceAt);
        std::memcpy(Out + (From - Offset), FPiece.Data() + (From - FPieceAt), size_t(Offset + Size - From));
        Size = From - Offset;
    }
    return RtfEngineWholeTransfer(Size, [&](qsizetype Done) {
        return ::pread(FFd, Out + Done, size_t(Size - Done), off_t(Offset + Done));
    });
}

// --- TRTFParaStyle, TGraphicLine

void TRTFParaStyle::AddTab(int32_t Pos, TTabAlignment Alignment)
{
    RtfEngineInsertTabStop(FTabs, FTabAlignment, Pos, Alignment);
}

QString TRTFParaStyle::ParaRTF() const
{
    QString Out = QStringLiteral("\\pard");
    if (FFirstLineIndent != -1)
        Out += QStringLiteral("\\fi") + QString::number(FFirstLineIndent);
    if (FLeftIndent != -1)
        Out += QStringLiteral("\\li") + QString::number(FLeftIndent);
    if (FRightIndent != -1)
        Out += QStringLiteral("\\ri") + QString::number(FRightIndent);
    RtfEngineAppendTabStops(Out, FTabAlignment, FTabs);
    Out += RtfEngineAlignmentRTF(FAlignment);
    Out += RtfEngineKeepRTF(FKeep);
    return Out;
}

QString TGraphicLine::AsRTF() const
{
    const int32_t d = FSpacing / 2;
    if (FLineStyle == glsDouble && d > 0) {
        if (FLeft == FRight)
            return RtfEngineShapeRTF(FLeft - d, FTop, FRight - d, FBottom, FColour)
                   + RtfEngineShapeRTF(FLeft + d, FTop, FRight + d, FBottom, FColour);
        if (FTop == FBottom)
            return RtfEngineShapeRTF(FLeft, FTop - d, FRight, FBottom - d, FColour)
                   + RtfEngineShapeRTF(FLeft, FTop + d, FRight, FBottom + d, FColour);
    }
    return RtfEngineShapeRTF(FLeft, FTop, FRight, FBottom, FColour);
}

// --- Construction

TkrRTFEngine::TkrRTFEngine()
    : FFileName(QStringLiteral("c:\\rtfdoc.rtf"))
    , FClock([] { return QDateTime::currentDateTime(); })
{
    Initialise();
}

TkrRTFEngine::~TkrRTFEngine() = default;

void TkrRTFEngine::Initialise()
{
    FRTFList.clear();
    FPageBreakHeld = false;
    FRowsSinceSeam = 0;
    FLastRowDefs.clear();
    FRunRightEdge = 0;
    FSeamMayFollow = false;
    FHeldHeading.clear();
    FHeadingMatched = 0;
    FHeadingOpen = false;
    FKeepNext = false;
    FSpill.reset();
    FSpillFailed = false;
    FStyles.clear();
    FGraphicColumnLines.clear();
    FDefaultFontName = QStringLiteral("Arial");
    FFontTable = QStringList{FDefaultFontName};
    FColourTable = QList<TColor>{0};
    // Cell definitions kept before now name colours by their places in the
    // old table: a fresh stamp refuses them.
    static std::atomic<uint64_t> LastStamp{0};
    FCellDefsStamp = ++LastStamp;
    FCellDefMemoCount = 0;
    FCellDefMemoLast = 0;
    FAuthor.clear();
    FComment = TRTFText();
    FCompany.clear();
    FTitle.clear();
    FNoteID = QStringLiteral("Note");
    FNoteAuthor = QStringLiteral("Karvell");
    FDraftWatermark = false;
    FPaperHeight = 16834;
    FPaperWidth = 11909;
    FLeftMargin = 1800;
    FRightMargin = 1800;
    FTopMargin = 1440;
    FBottomMargin = 1440;
    FDefaultFontSize = 24;
    InitialiseTabs();
    InitialiseCells();
    FDoFooter = false;
    FHeaderType = hfpAll;
    FFooterType = hfpAll;
    FDestination = wpdUnknown;
    FDocumentFinished = false;
    FSavedAs.clear();
}

void TkrRTFEngine::SetClock(std::function<QDateTime()> Clock)
{
    FClock = std::move(Clock);
}

// --- Fonts, colours, styles

int TkrRTFEngine::AddFont(const QString& FontName)
{
    for (qsizetype i = 0; i < FFontTable.size(); ++i)
        if (FFontTable.at(i).compare(FontName, Qt::CaseInsensitive) == 0)
            return int(i);
    FFontTable.append(FontName);
    return int(FFontTable.size() - 1);
}

QString TkrRTFEngine::FontID(const QString& FontName)
{
    return QStringLiteral("\\f") + QString::number(AddFont(FontName));
}

int TkrRTFEngine::AddColour(TColor cl)
{
    const qsizetype i = FColourTable.indexOf(cl);
    if (i >= 0)
        return int(i);
    FColourTable.append(cl);
    return int(FColourTable.size() - 1);
}

void TkrRTFEngine::AddStyle(const QString& Description, const TTabPosArray& Tabs,
                            const TTabAlignmentArray& TabAlignment, TParagraphKeep Keep,
                            TParagraphAlignment Alignment, int32_t FirstLineIndent,
                            int32_t LeftIndent, int32_t RightIndent)
{
    auto Style = std::make_unique<TRTFParaStyle>();
    Style->SetDescription(Description);
    Style->SetTabs(Tabs);
    Style->SetTabAlignment(TabAlignment);
    Style->SetKeep(Keep);
    Style->SetAlignment(Alignment);
    Style->SetFirstLineIndent(FirstLineIndent);
    Style->SetLeftIndent(LeftIndent);
    Style->SetRightIndent(RightIndent);
    FStyles.push_back(std::move(Style));
}

TRTFParaStyle* TkrRTFEngine::FindStyle(const QString& Desc) const
{
    for (const auto& Style : FStyles)
        if (Style->Description().compare(Desc, Qt::CaseInsensitive) == 0)
            return Style.get();
    return nullptr;
}

// --- Text runs
// An empty text stays empty: a group round nothing shows nothing.

void TkrRTFEngine::Bold(TRTFText& s)
{
    if (!s.IsEmpty())
        s = TRTFText::Fragment(QStringLiteral("{\\b ") + s.Rtf() + u'}');
}

void TkrRTFEngine::Italic(TRTFText& s)
{
    if (!s.IsEmpty())
        s = TRTFText::Fragment(QStringLiteral("{\\i ") + s.Rtf() + u'}');
}

void TkrRTFEngine::Underlined(TRTFText& s)
{
    if (!s.IsEmpty())
        s = TRTFText::Fragment(QStringLiteral("{\\ul ") + s.Rtf() + u'}');
}

void TkrRTFEngine::BoldUnderlined(TRTFText& s)
{
    if (!s.IsEmpty())
        s = TRTFText::Fragment(QStringLiteral("{\\b\\ul ") + s.Rtf() + u'}');
}

void TkrRTFEngine::Font(TRTFText& s, int32_t Size, const QString& FontName)
{
    if (s.IsEmpty())
        return;
    QString Out = QStringLiteral("{");
    if (!FontName.isEmpty() && FontName.compare(FDefaultFontName, Qt::CaseInsensitive) != 0)
        Out += FontID(FontName);
    if (Size != FDefaultFontSize)
        Out += QStringLiteral("\\fs") + QString::number(Size);
    Out += u' ' + s.Rtf() + u'}';
    s = TRTFText::Fragment(Out);
}

// --- Tab stops

void TkrRTFEngine::CreateTabStop(int32_t TabPos, TTabAlignment TabAlignment, bool Temp)
{
    if (Temp)
        RtfEngineInsertTabStop(FTempTabPos, FTempTabAlign, TabPos, TabAlignment);
    else
        RtfEngineInsertTabStop(FTabPos, FTabAlign, TabPos, TabAlignment);
}

void TkrRTFEngine::ClearTabs()
{
    InitialiseTabs();
}

void TkrRTFEngine::InitialiseTabs()
{
    FTabAlign.clear();
    FTabPos.clear();
    FTempTabAlign.clear();
    FTempTabPos.clear();
}

// --- Paragraphs, pages, sections

TkrRTFEngine::TSection* TkrRTFEngine::CurrentSection()
{
    return FRTFList.empty() ? nullptr : &FRTFList.back();
}

void TkrRTFEngine::ClearSections()
{
    FRTFList.clear();
    FPageBreakHeld = false;
    FSpill.reset();
    FSpillFailed = false;
}

void TkrRTFEngine::AddLine(const char* Data, qsizetype Size, bool MayHoldRawCR)
{
    WriteHeldPageBreak();
    FHeadingOpen = false;
    FlushHeldHeading();
    ++FLinesAdded;
    if (!CurrentSection())
        StartSection(true);
    TSection& Section = FRTFList.back();
    const qsizetype Room = kr::WrappedSizeBound(Size, RtfEngineLineWidth);
    // The lines held go out before they pass the spill size, so the memory
    // they had takes the next ones.
    if (FSpillSize > 0 && Section.Bytes.Size() > 0 && Section.Bytes.Size() + Room > FSpillSize)
        SpillSection(Section);
    // Wrapped once, here, where the bytes are made: each line's cuts depend
    // on that line alone, so the save only has to write what is held.
    char* const To = Section.Bytes.Extend(Room);
    Section.Bytes.Shrink(Room - (kr::WrapRTFLineInto(Data, Size, RtfEngineLineWidth, To) - To));
    if (MayHoldRawCR && std::string_view(Data, size_t(Size)).find("\r\n") != std::string_view::npos)
        Section.OwnCRLF.emplace_back(Section.Ends.size(), QByteArray(Data, Size));
    Section.Ends.push_back(Section.Size());
    FDocumentFinished = false;
    FSavedAs.clear();
}

void TkrRTFEngine::SpillSection(TSection& Section)
{
    if (FSpillFailed)
        return;
    if (!FSpill) {
        const QFileInfo Document(FFileName);
        FSpill = TSpillFile::Open(
            {Document.isAbsolute() ? Document.absolutePath() : QString(), QDir::tempPath()});
        if (!FSpill) {
            FSpillFailed = true;
            return;
        }
    }
    // Only the last section grows, so a section's bytes lie in one piece
    // of the file.
    if (Section.Spilled == 0)
        Section.SpillFrom = FSpill->Size();
    const qsizetype Size = Section.Bytes.Size();
    if (Section.SpillFrom + Section.Spilled != FSpill->Size() || !FSpill->Append(Section.Bytes)) {
        // What is in the file stays good; the rest stays in memory.
        FSpillFailed = true;
        return;
    }
    Section.Spilled += Size;
}

qsizetype TkrRTFEngine::BytesOnDisk() const
{
    qsizetype Bytes = 0;
    for (const TSection& Section : FRTFList)
        Bytes += Section.Spilled;
    return FSpill ? Bytes - FSpill->HeldInMemory() : Bytes;
}

template <typename Fn>
bool TkrRTFEngine::ForEachLine(const TSection& Section, QByteArray& Buffer, Fn&& Line) const
{
    const std::vector<qsizetype>& Ends = Section.Ends;
    const size_t n = Ends.size();
    const qsizetype Window = std::max(FSpillSize, qsizetype(1) << 16);
    size_t i = 0;
    qsizetype From = 0;
    // The lines in the file, a window of whole lines at a time.
    while (i < n && Ends[i] <= Section.Spilled) {
        size_t j = i + 1;
        while (j < n && Ends[j] <= Section.Spilled && Ends[j] - From <= Window)
            ++j;
        const qsizetype To = Ends[j - 1];
        Buffer.resize(To - From);
        if (!FSpill || !FSpill->Read(Section.SpillFrom + From, Buffer.data(), To - From))
            return false;
        const qsizetype WindowFrom = From;
        for (; i < j; ++i) {
            if (!Line(Buffer.constData() + (From - WindowFrom), Ends[i] - From))
                return false;
            From = Ends[i];
        }
    }
    // The lines in memory.
    for (; i < n; ++i) {
        if (!Line(Section.Bytes.Data() + (From - Section.Spilled), Ends[i] - From))
            return false;
        From = Ends[i];
    }
    return true;
}

// --- The sections' bytes

TkrRTFEngine::TByteRun::~TByteRun()
{
    Release();
}

void TkrRTFEngine::TByteRun::Release() noexcept
{
    if (FData && !RtfEngineSpareRuns().Keep(FData, FCapacity))
        RtfEngineFreeRun(FData, FCapacity);
}

TkrRTFEngine::TByteRun::TByteRun(TByteRun&& Other) noexcept
    : FData(std::exchange(Other.FData, nullptr))
    , FSize(std::exchange(Other.FSize, 0))
    , FCapacity(std::exchange(Other.FCapacity, 0))
{
}

TkrRTFEngine::TByteRun& TkrRTFEngine::TByteRun::operator=(TByteRun&& Other) noexcept
{
    if (this != &Other) {
        Release();
        FData = std::exchange(Other.FData, nullptr);
        FSize = std::exchange(Other.FSize, 0);
        FCapacity = std::exchange(Other.FCapacity, 0);
    }
    return *this;
}

void TkrRTFEngine::TByteRun::Append(const char* Data, qsizetype Size)
{
    if (Size <= 0)
        return;
    if (FSize + Size > FCapacity)
        Grow(FSize + Size);
    std::memcpy(FData + FSize, Data, size_t(Size));
    FSize += Size;
}

void TkrRTFEngine::TByteRun::Grow(qsizetype Needed)
{
    if (!FData && RtfEngineSpareRuns().Take(Needed, FData, FCapacity))
        return;
    const qsizetype Capacity = std::max({Needed, 2 * FCapacity, qsizetype(1) << 20});
    char* Data = RtfEngineGrowRun(FData, FSize, FCapacity, Capacity);
    if (!Data)
        throw std::bad_alloc();
    FData = Data;
    FCapacity = Capacity;
}

// --- The row's bytes

TkrRTFEngine::TRowBytes::~TRowBytes()
{
    std::free(FBase);
}

void TkrRTFEngine::TRowBytes::Grow(qsizetype Size)
{
    const qsizetype Front = FBase ? FData - FBase : FFront;
    // Never less than the front kept, so Clear finds its front in the memory.
    const qsizetype Capacity = std::max({FSize + Size, 2 * FCapacity, qsizetype(256), FFront});
    char* Base = static_cast<char*>(std::realloc(FBase, size_t(Front + Capacity)));
    if (!Base)
        throw std::bad_alloc();
    FBase = Base;
    FData = Base + Front;
    FCapacity = Capacity;
}

void TkrRTFEngine::TRowBytes::GrowFront(qsizetype Size)
{
    if (!FBase)
        Grow(0);
    if (FData - FBase >= Size)
        return;
    // The front kept from now on takes twice what was asked.
    FFront = std::max(FFront, 2 * Size);
    char* Base = static_cast<char*>(std::malloc(size_t(FFront + FCapacity)));
    if (!Base)
        throw std::bad_alloc();
    if (FSize > 0)
        std::memcpy(Base + FFront, FData, size_t(FSize));
    std::free(FBase);
    FBase = Base;
    FData = Base + FFront;
}

void TkrRTFEngine::AddRowBytes(const TRowBytes& Bytes)
{
    AddLine(Bytes.Data(), Bytes.Size(), Bytes.MayHoldRawCR());
}

void TkrRTFEngine::AddToSection(const QString& Line)
{
    FLine.truncate(0);
    RtfEngineAppendLatin1(FLine, Line);
    AddLine(FLine.constData(), FLine.size(), FLine.contains('\r'));
}

const std::vector<QList<QByteArray>>& TkrRTFEngine::aRTF() const
{
    FLinesView.clear();
    QByteArray Buffer;
    for (const TSection& Section : FRTFList) {
        QList<QByteArray>& Lines = FLinesView.emplace_back(Section.Head);
        auto OwnCRLF = Section.OwnCRLF.begin();
        size_t Index = 0;
        if (!ForEachLine(Section, Buffer, [&](const char* Line, qsizetype Size) {
                // The line as made: without the CR LF the wrap put after
                // each of its pieces, unless it held one of its own.
                if (OwnCRLF != Section.OwnCRLF.end() && OwnCRLF->first == Index) {
                    Lines.append((OwnCRLF++)->second);
                } else {
                    QByteArray& Made = Lines.emplace_back();
                    for (qsizetype From = 0; From < Size;) {
                        const qsizetype Cut = QByteArrayView(Line + From, Size - From).indexOf("\r\n");
                        const qsizetype To = Cut < 0 ? Size : From + Cut;
                        Made.append(Line + From, To - From);
                        From = To + 2;
                    }
                }
                ++Index;
                return true;
            })) {
            FLinesView.clear();
            throw EkrException(QString::fromLatin1(RtfEngineSpillReadError), QString());
        }
    }
    return FLinesView;
}

QString TkrRTFEngine::TextRTF(const TRTFText& s, const TRTFLines* Notes) const
{
    TRTFText e = TextToRTF(s);
    if (Notes && !Notes->isEmpty())
        e = AddNoteRTF(e, Notes);
    QString Out = QStringLiteral("{\\fs");
    RtfEngineAppendInt(Out, FDefaultFontSize);
    Out += u' ';
    Out += e.Rtf();
    Out += u'}';
    return Out;
}

void TkrRTFEngine::AppendTextRTF(TRowBytes& Out, const TRTFText& s, const TRTFLines* Notes) const
{
    if (Notes && !Notes->isEmpty()) {
        // Notes are rare: the text goes the long way, as the notes' RTF
        // stands in front of the converted text unconverted.
        RtfEngineAppendLatin1(Out, TextRTF(s, Notes));
        Out.NoteRawCR();
        return;
    }
    // "{\fsN " made once for the size it is made for.
    if (FTextPrefixSize != FDefaultFontSize || FTextPrefix.IsEmpty()) {
        FTextPrefix.Clear();
        FTextPrefix.Append("{\\fs", 4);
        RtfEngineAppendInt(FTextPrefix, FDefaultFontSize);
        FTextPrefix.Append(' ');
        FTextPrefixSize = FDefaultFontSize;
    }
    Out.Append(FTextPrefix.Data(), FTextPrefix.Size());
    RtfEngineAppendText<TRtfEngineRun::Rtf>(Out, s.Rtf());
    Out.Append('}');
}

void TkrRTFEngine::AppendParagraphRTF(TRowBytes& Out, const TRTFText& s, const TRTFLines* Notes,
                                      TParagraphKeep Keep, TParagraphAlignment Alignment)
{
    RtfEngineAppendTabStops(Out, FTabAlign, FTabPos);
    if (!FTempTabPos.isEmpty() || !FTempTabAlign.isEmpty()) {
        RtfEngineAppendTabStops(Out, FTempTabAlign, FTempTabPos);
        FTempTabAlign.clear();
        FTempTabPos.clear();
    }
    RtfEnginePut(Out, RtfEngineAlignmentRTF(Alignment));
    RtfEnginePut(Out, RtfEngineKeepRTF(Keep));
    if (!s.IsEmpty()) {
        Out.Append(' ');
        AppendTextRTF(Out, s, Notes);
    }
}

void TkrRTFEngine::Para(const QString& s, TParagraphKeep Keep, TParagraphAlignment Alignment,
                        const TRTFLines* Notes)
{
    Para(TRTFText::Plain(s), Keep, Alignment, Notes);
}

void TkrRTFEngine::Para(const TRTFText& s, TParagraphKeep Keep, TParagraphAlignment Alignment,
                        const TRTFLines* Notes)
{
    FParaBytes.Clear();
    FParaBytes.Append("\\pard", 5);
    AppendParagraphRTF(FParaBytes, s, Notes, Kept(Keep), Alignment);
    FParaBytes.Append("\\par", 4);
    AddRowBytes(FParaBytes);
}

void TkrRTFEngine::Para(const QString& s, const QString& Style, const TRTFLines* Notes)
{
    StyledPara(TRTFText::Plain(s), Style, Notes);
}

void TkrRTFEngine::Para(const TRTFText& s, const QString& Style, const TRTFLines* Notes)
{
    StyledPara(s, Style, Notes);
}

void TkrRTFEngine::StyledPara(const TRTFText& s, const QString& Style, const TRTFLines* Notes)
{
    const TRTFParaStyle* Found = FindStyle(Style);
    if (!Found) {
        Para(s, pkNone, paLeft, Notes);
        return;
    }
    QString Line = Found->ParaRTF();
    if (FKeepNext)
        Line += QStringLiteral("\\keepn");
    if (!s.IsEmpty())
        Line += u' ' + TextRTF(s, Notes);
    AddToSection(Line + QStringLiteral("\\par"));
}

void TkrRTFEngine::HeaderPara(const QString& s, const QString& Style)
{
    AddHeaderPara(TRTFText::Plain(s), Style);
}

void TkrRTFEngine::HeaderPara(const TRTFText& s, const QString& Style)
{
    AddHeaderPara(s, Style);
}

void TkrRTFEngine::AddHeaderPara(const TRTFText& s, const QString& Style)
{
    const TRTFParaStyle* Found = FindStyle(Style);
    if (!Found)
        return;
    QString p = Found->ParaRTF();
    if (!s.IsEmpty())
        p += u' ' + TextRTF(s, nullptr);
    p += QStringLiteral("\\par");
    QString Header = FHeaderText.Rtf();
    if (!Header.isEmpty())
        Header += QStringLiteral(" \\par ");
    FHeaderText = TRTFText::Fragment(Header + p);
}

void TkrRTFEngine::EmptyPara()
{
    AddToSection(FKeepNext ? QStringLiteral("\\pard\\keepn\\par") : QStringLiteral("\\pard\\par"));
}

void TkrRTFEngine::NewPage()
{
    const TSection* Section = CurrentSection();
    if (Section && !Section->IsEmpty() && FLinesAdded != FLinesAtPageBreak) {
        FPageBreakHeld = true;
        FLinesAtPageBreak = FLinesAdded;
    }
}

void TkrRTFEngine::WriteHeldPageBreak()
{
    if (!FPageBreakHeld)
        return;
    // The break goes before a hairline paragraph that begins the new page:
    // a paragraph holding the break after what fills a page to its foot
    // would be pushed on to the next page and break again from there,
    // leaving that page blank.
    BreakPageBefore();
}

void TkrRTFEngine::NewPageCompact()
{
    const TSection* Section = CurrentSection();
    if (Section && !Section->IsEmpty() && FLinesAdded != FLinesAtPageBreak) {
        AddToSection(QStringLiteral("\\pard{\\fs2\\page\\par}"));
        FLinesAtPageBreak = FLinesAdded;
    }
}

namespace {
// A paragraph no one sees, a point high, between two tables: LibreOffice
// lays out a table in a time that grows with the square of its rows, so a
// long one goes as tables of about TableRunRows rows. Hidden, it leaves no gap in
// the rules; nor does it between a page header's headings and the body.
constexpr std::string_view TableSeam = "{\\pard\\plain\\v\\fs2\\sl-20\\slmult0\\par}";

// The size and line of a hairline paragraph, one a page filled to its foot
// does not push on to the next page: a point's letters on a tenth of a
// point's line, which is all a form page that fills its paper to the last
// line leaves.
const QString Hairline = QStringLiteral("\\fs2\\sl-2\\slmult0");
} // namespace

void TkrRTFEngine::BreakPageBefore()
{
    // A break held from NewPage is this one: two with nothing between
    // would leave a page blank.
    FPageBreakHeld = false;
    // The hairline size in a group of its own: it must not carry on into
    // what follows (an empty cell after it would shrink to a hairline).
    // Its bytes are its own: a held break is written from inside AddLine,
    // while the caller's line may be in the buffer AddToSection fills.
    static const QByteArray Line =
        (QStringLiteral("\\pard\\plain\\pagebb{") + Hairline + QStringLiteral("\\par}")).toLatin1();
    AddLine(Line.constData(), Line.size(), false);
    FLinesAtPageBreak = FLinesAdded;
}

void TkrRTFEngine::EndAfterTable()
{
    AddToSection(QStringLiteral("\\pard\\plain") + Hairline + QStringLiteral("\\par"));
}

void TkrRTFEngine::StartTableForKeptRows()
{
    WriteHeldPageBreak();
    if (FDestination == wpdWord || FLinesAdded != FLinesAtLastRow || !CurrentSection())
        return;
    AddLine(TableSeam.data(), qsizetype(TableSeam.size()), false);
    FRowsSinceSeam = 0;
    FRunRightEdge = 0;
}

void TkrRTFEngine::StartSection(bool StartNewPage)
{
    // Once a document goes out to the spill file, a finished section's last
    // lines follow, and the memory they had goes back.
    if (!FRTFList.empty() && FSpill && FSpillSize > 0) {
        TSection& Finished = FRTFList.back();
        SpillSection(Finished);
        if (Finished.Bytes.Size() == 0)
            Finished.Bytes = TByteRun();
    }
    FRTFList.emplace_back();
    FSectionNewPage = StartNewPage;
    FHeadingOpen = false;
    FRowsSinceSeam = 0;
    FLastRowDefs.clear();
}

TPageOrientation TkrRTFEngine::Orientation() const
{
    return FPaperHeight < FPaperWidth ? poLandscape : poPortrait;
}

QString TkrRTFEngine::WatermarkRTF() const
{
    const int32_t cx = FPaperWidth / 2;
    const int32_t cy = FPaperHeight / 2;
    QString Out = QStringLiteral("{\\shp{\\*\\shpinst\\shpleft%1\\shptop%2\\shpright%3\\shpbottom%4")
                      .arg(cx - 4351).arg(cy - 1740).arg(cx + 4352).arg(cy + 1741);
    Out += QStringLiteral(
        "\\shpfhdr1\\shpbxpage\\shpbypage\\shpwr3\\shpwrk3\\shpfblwtxt1\\shpz0\\shplid1025"
        "{\\sp{\\sn shapeType}{\\sv 136}}{\\sp{\\sn fFlipH}{\\sv 0}}{\\sp{\\sn fFlipV}{\\sv 0}}{\\sp{\\sn rotation}{\\sv 20643840}}{\\sp{\\sn fLockAspectRatio}{\\sv 1}}{\\sp{\\sn gtextUNICODE}{\\sv Draft}}{\\sp{\\sn gtextSize}{\\sv 65536}}"
        "{\\sp{\\sn gtextFont}{\\sv Arial}}{\\sp{\\sn gtextFReverseRows}{\\sv 0}}{\\sp{\\sn fGtext}{\\sv 1}}{\\sp{\\sn gtextFVertical}{\\sv 0}}{\\sp{\\sn gtextFKern}{\\sv 1}}{\\sp{\\sn gtextFTight}{\\sv 0}}{\\sp{\\sn gtextFStretch}{\\sv 1}}{\\sp{\\sn gtextFShrinkFit}{\\sv 1}}"
        "{\\sp{\\sn gtextFBestFit}{\\sv 1}}{\\sp{\\sn gtextFNormalize}{\\sv 0}}{\\sp{\\sn gtextFDxMeasure}{\\sv 0}}{\\sp{\\sn gtextFBold}{\\sv 0}}{\\sp{\\sn gtextFItalic}{\\sv 0}}{\\sp{\\sn gtextFUnderline}{\\sv 0}}"
        "{\\sp{\\sn gtextFShadow}{\\sv 0}}{\\sp{\\sn gtextFSmallcaps}{\\sv 0}}{\\sp{\\sn gtextFStrikethrough}{\\sv 0}}{\\sp{\\sn fillColor}{\\sv 8421479}}{\\sp{\\sn fillOpacity}{\\sv 32768}}{\\sp{\\sn fRecolorFillAsPicture}{\\sv 0}}{\\sp{\\sn fUseShapeAnchor}{\\sv 0}}"
        "{\\sp{\\sn fFilled}{\\sv 1}}{\\sp{\\sn fLine}{\\sv 0}}{\\sp{\\sn shadowColor}{\\sv 8816262}}{\\sp{\\sn fShadow}{\\sv 0}}{\\sp{\\sn fshadowObscured}{\\sv 0}}{\\sp{\\sn fPerspective}{\\sv 0}}"
        "{\\sp{\\sn f3D}{\\sv 0}}{\\sp{\\sn fc3DMetallic}{\\sv 0}}{\\sp{\\sn fc3DUseExtrusionColor}{\\sv 0}}{\\sp{\\sn fc3DLightFace}{\\sv 1}}{\\sp{\\sn fc3DConstrainRotation}{\\sv 1}}{\\sp{\\sn fc3DRotationCenterAuto}{\\sv 0}}{\\sp{\\sn fc3DParallel}{\\sv 1}}"
        "{\\sp{\\sn fc3DKeyHarsh}{\\sv 1}}{\\sp{\\sn fc3DFillHarsh}{\\sv 0}}{\\sp{\\sn wzName}{\\sv KarvellWaterMarkObject1}}{\\sp{\\sn posrelh}{\\sv 0}}{\\sp{\\sn posrelv}{\\sv 0}}{\\sp{\\sn fLayoutInCell}{\\sv 1}}}"
        "\\par} ");
    return Out;
}

QString TkrRTFEngine::ColumnLinesRTF() const
{
    QString Out;
    for (const auto& Line : FGraphicColumnLines)
        Out += Line->AsRTF();
    return Out;
}

QString TkrRTFEngine::HeaderRTF(const QByteArray& PageHeading) const
{
    // A header starts from nothing the body set: without \plain its text,
    // the headings below it too, has no font of the table, which LibreOffice
    // shows in a serif face instead of the document's own.
    QString Out = QStringLiteral("{\\header") + RtfEngineHeaderFooterLetter(FHeaderType) + QStringLiteral("\\pard\\plain ")
                  + FHeaderText.Rtf();
    if (FDestination != wpdWPT) {
        if (FDraftWatermark)
            Out += WatermarkRTF();
        if (FDoGraphicColumnLines)
            Out += ColumnLinesRTF();
    }
    if (PageHeading.isEmpty())
        return Out + QStringLiteral("\\par}");
    // The headings below the header's own lines, closed by a paragraph no
    // one sees in place of the header's empty last line, so the body's
    // first row meets them.
    if (!FHeaderText.IsEmpty())
        Out += QStringLiteral("\\par ");
    return Out + QString::fromLatin1(PageHeading) + QStringLiteral("\\pard\\plain\\v\\fs2\\sl-20\\slmult0\\par}");
}

void TkrRTFEngine::EndSection(bool RestartPageNumbering)
{
    TSection* Section = CurrentSection();
    if (!Section)
        return;
    FlushHeldHeading();
    FHeadingOpen = false;
    FLastRowDefs.clear();
    if (Section->IsEmpty()) {
        FRTFList.pop_back();
        return;
    }
    QString Prefix;
    if (FRTFList.size() > 1) {
        // The paragraph that carries the break is a hairline: one of a full
        // line after a section that fills its last page to the foot would
        // be pushed on to a page of its own, left blank.
        Prefix += QStringLiteral("\\pard\\plain") + Hairline + QStringLiteral("\\par\\sect");
        if (RestartPageNumbering)
            Prefix += QStringLiteral("\\pgnstarts1");
    }
    Prefix += QStringLiteral("\\sectd\\pgwsxn%1\\pghsxn%2\\marglsxn%3\\margrsxn%4\\margtsxn%5"
                             "\\margbsxn%6\\headery%7\\footery%8")
                  .arg(FPaperWidth).arg(FPaperHeight).arg(FLeftMargin).arg(FRightMargin)
                  .arg(FTopMargin).arg(FBottomMargin).arg(FHeaderMargin).arg(FFooterMargin);
    if (FHeaderType == hfpFirst || FFooterType == hfpFirst)
        Prefix += QStringLiteral("\\titlepg");
    if (Orientation() == poLandscape)
        Prefix += QStringLiteral("\\lndscpsxn");
    Prefix += QStringLiteral("\\sectlinegrid360\\sectdefaultcl\\pard\\plain ");
    Prefix += HeaderRTF(Section->PageHeading);
    if (!FFooterText.IsEmpty())
        Prefix += QStringLiteral("{\\footer") + RtfEngineHeaderFooterLetter(FFooterType) + QStringLiteral(" \\pard\\plain ")
                  + FFooterText.Rtf() + u'}';
    Section->Head.prepend(RtfEngineHeadBytes(Prefix));
    if (!FSectionNewPage) {
        // A line too short to be cut.
        Section->Bytes.Append("\\sbknone\r\n", 10);
        Section->Ends.push_back(Section->Size());
    }
    FDocumentFinished = false;
    FSavedAs.clear();
}

void TkrRTFEngine::AddColumnLine(int32_t Left, int32_t Right, int32_t Top, int32_t Bottom,
                                 int32_t Spacing, TColor Colour, TGraphicLineStyle LineStyle)
{
    auto Line = std::make_unique<TGraphicLine>();
    Line->SetLeft(Left);
    Line->SetRight(Right);
    Line->SetTop(Top);
    Line->SetBottom(Bottom);
    Line->SetSpacing(Spacing);
    Line->SetColour(Colour);
    Line->SetLineStyle(LineStyle);
    FGraphicColumnLines.push_back(std::move(Line));
}

TRTFText TkrRTFEngine::AddNoteRTF(const TRTFText& s, const TRTFLines* Nt) const
{
    if (!Nt || Nt->isEmpty())
        return s;
    QString Out = QStringLiteral("{\\*\\atnid ") + FNoteID + QStringLiteral("}{\\*\\atnauthor ") + FNoteAuthor + QStringLiteral("}\\chatn");
    Out += QStringLiteral("{\\*\\annotation \\pard\\plain {\\fs16 \\chatn }");
    for (qsizetype i = 0; i < Nt->size(); ++i) {
        if (i > 0)
            Out += QStringLiteral("\\par ");
        Out += Nt->at(i).Rtf();
    }
    Out += u'}';
    return TRTFText::Fragment(Out + s.Rtf());
}

// --- Tables

void TkrRTFEngine::CellDef(int32_t Width, int32_t Left, int32_t Right, int32_t Top, int32_t Bottom,
                           TMergeType Merge, TVerticalAlignment VertAlign, TColor BorderColour,
                           int32_t Padding, TColor BGColour, int32_t BGShading)
{
    (void)Padding;
    if (Width <= 0)
        return;
    const auto c = int32_t(BorderColour);
    DefineCell({Width, Left, Right, Top, Bottom, c, c, c, c, int32_t(pbsSingle), int32_t(pbsSingle),
                int32_t(pbsSingle), int32_t(pbsSingle), int32_t(Merge), int32_t(VertAlign), int32_t(BGColour),
                BGShading});
}

void TkrRTFEngine::CellDefEx(int32_t Width, int32_t BorderWidthL, int32_t BorderWidthR,
                             int32_t BorderWidthT, int32_t BorderWidthB, TColor BorderColourL,
                             TColor BorderColourR, TColor BorderColourT, TColor BorderColourB,
                             TParagraphBorderStyle BorderStyleL, TParagraphBorderStyle BorderStyleR,
                             TParagraphBorderStyle BorderStyleT, TParagraphBorderStyle BorderStyleB,
                             TMergeType Merge, TVerticalAlignment VertAlign, int32_t /*Padding*/,
                             TColor BGColour, int32_t BGShading)
{
    if (Width <= 0)
        return;
    DefineCell({Width, BorderWidthL, BorderWidthR, BorderWidthT, BorderWidthB, int32_t(BorderColourL),
                int32_t(BorderColourR), int32_t(BorderColourT), int32_t(BorderColourB), int32_t(BorderStyleL),
                int32_t(BorderStyleR), int32_t(BorderStyleT), int32_t(BorderStyleB), int32_t(Merge),
                int32_t(VertAlign), int32_t(BGColour), BGShading});
}

namespace {

// Whether two cell definitions' arguments are the same, word by word.
bool RtfEngineSameCellKey(const std::array<int32_t, 17>& A, const std::array<int32_t, 17>& B)
{
#ifdef __SSE2__
    // Four words at a time.
    __m128i Same = _mm_set1_epi32(-1);
    for (size_t w = 0; w < 16; w += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(A.data() + w));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(B.data() + w));
        Same = _mm_and_si128(Same, _mm_cmpeq_epi32(x, y));
    }
    return _mm_movemask_epi8(Same) == 0xFFFF && A[16] == B[16];
#else
    uint64_t Diff = uint64_t(uint32_t(A[16] ^ B[16]));
    for (size_t w = 0; w < 8; ++w) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, A.data() + 2 * w, sizeof x);
        std::memcpy(&y, B.data() + 2 * w, sizeof y);
        Diff |= x ^ y;
    }
    return Diff == 0;
#endif
}

} // namespace

void TkrRTFEngine::DefineCell(const std::array<int32_t, 17>& Key)
{
    // A definition given before since the writer was initialised makes the
    // same bytes: its colours are in the table already, at the same places.
    // A row's cells come in the same order each time: the slot after the
    // last one found is tried first.
    int i = FCellDefMemoLast;
    for (int n = 0; n < FCellDefMemoCount; ++n) {
        if (++i == FCellDefMemoCount)
            i = 0;
        const TCellDefMemo& Memo = FCellDefMemo[size_t(i)];
        if (RtfEngineSameCellKey(Memo.Key, Key)) {
            FCellDefs.Append(Memo.Bytes, Memo.Size);
            FCellDefMemoLast = i;
            return;
        }
    }
    const int32_t Width = Key[0];
    const TColor Colours[4] = {TColor(Key[5]), TColor(Key[6]), TColor(Key[7]), TColor(Key[8])};
    int ColourIds[4];
    for (int c = 0; c < 4; ++c)
        ColourIds[c] = AddColour(Colours[c]);
    int32_t Widths[4] = {Key[1], Key[2], Key[3], Key[4]};
    for (int32_t& w : Widths) {
        if (w == 0)
            w = 15;
        else if (w > 75)
            w = 75;
    }
    const TParagraphBorderStyle Styles[4] = {TParagraphBorderStyle(Key[9]), TParagraphBorderStyle(Key[10]),
                                             TParagraphBorderStyle(Key[11]), TParagraphBorderStyle(Key[12])};
    const auto Merge = TMergeType(Key[13]);
    const auto VertAlign = TVerticalAlignment(Key[14]);
    const auto BGColour = TColor(Key[15]);
    const int32_t BGShading = Key[16];
    static constexpr std::string_view Sides[4] = {"\\clbrdrl\\brdrw", "\\clbrdrr\\brdrw",
                                                  "\\clbrdrt\\brdrw", "\\clbrdrb\\brdrw"};
    TRtfEngineCellText Def;
    if (Merge == mtFirst)
        Def.Put("\\clvmgf");
    else if (Merge == mtMerge)
        Def.Put("\\clvmrg");
    for (int c = 0; c < 4; ++c) {
        if (Widths[c] <= 0)
            continue;
        Def.Put(Sides[c]);
        Def.PutInt(Widths[c]);
        Def.Put(RtfEngineBorderStyleWord(Styles[c]));
        if (Colours[c] != 0) {
            Def.Put("\\brdrcf");
            Def.PutInt(ColourIds[c]);
        }
    }
    switch (VertAlign) {
    case vaTop: Def.Put("\\clvertalt"); break;
    case vaCentre: Def.Put("\\clvertalc"); break;
    case vaBottom: Def.Put("\\clvertalb"); break;
    }
    if (BGColour != 0xFFFFFF) {
        Def.Put("\\clcbpat");
        Def.PutInt(AddColour(LightenColour(BGColour, BGShading)));
    }
    Def.Put("\\cellx");
    Def.PutInt(Width);
    FCellDefs.Append(Def.Data(), Def.Size());
    if (Def.Size() <= qsizetype(sizeof FCellDefMemo[0].Bytes)) {
        // The oldest slot gives way once all are taken.
        const int Slot = FCellDefMemoCount < CellDefMemoSlots ? FCellDefMemoCount++ : (FCellDefMemoLast + 1) % CellDefMemoSlots;
        TCellDefMemo& Memo = FCellDefMemo[size_t(Slot)];
        Memo.Key = Key;
        Memo.Size = Def.Size();
        std::memcpy(Memo.Bytes, Def.Data(), size_t(Def.Size()));
        FCellDefMemoLast = Slot;
    }
}

namespace {

// An empty cell's paragraph without tab stops, by alignment and keep: its
// words in one piece, as the long way writes them.
constexpr std::string_view RtfEngineEmptyCells[4][3] = {
    {"\\pard\\intbl\\ql\\cell", "\\pard\\intbl\\ql\\keep\\cell", "\\pard\\intbl\\ql\\keepn\\cell"},
    {"\\pard\\intbl\\qc\\cell", "\\pard\\intbl\\qc\\keep\\cell", "\\pard\\intbl\\qc\\keepn\\cell"},
    {"\\pard\\intbl\\qr\\cell", "\\pard\\intbl\\qr\\keep\\cell", "\\pard\\intbl\\qr\\keepn\\cell"},
    {"\\pard\\intbl\\qj\\cell", "\\pard\\intbl\\qj\\keep\\cell", "\\pard\\intbl\\qj\\keepn\\cell"},
};

// The same for a document only laid out to be seen (the PDF and the
// preview): an empty paragraph's alignment shows nowhere, and without it
// LibreOffice keeps no attributes for the paragraph, which over the many
// empty cells of a long bill is a good part of its reading time.
constexpr std::string_view RtfEngineEmptySeenCells[3] = {"\\pard\\intbl\\cell", "\\pard\\intbl\\keep\\cell",
                                                         "\\pard\\intbl\\keepn\\cell"};

// What closes a text cell: its text run, then the cell.
constexpr std::string_view RtfEngineCellTail = "}\\cell";

} // namespace

std::string_view TkrRTFEngine::EmptyCellBytes(TParagraphKeep Keep, TParagraphAlignment Alignment) const
{
    return FDestination == wpdWPT ? RtfEngineEmptySeenCells[Keep] : RtfEngineEmptyCells[Alignment][Keep];
}

bool TkrRTFEngine::IsPlainCell(TParagraphKeep Keep, TParagraphAlignment Alignment) const
{
    return FTabAlign.isEmpty() && FTempTabAlign.isEmpty() && FTempTabPos.isEmpty() && unsigned(Alignment) < 4
           && unsigned(Keep) < 3;
}

std::string_view TkrRTFEngine::CellHead(TParagraphKeep Keep, TParagraphAlignment Alignment)
{
    if (!FCellHeadsMade || FCellHeadsFontSize != FDefaultFontSize) {
        // The words the long way writes: the paragraph, no stops, the
        // alignment, the keep, a space and the opening of the text run.
        for (int a = 0; a < 4; ++a)
            for (int k = 0; k < 3; ++k) {
                TRtfEngineCellText Head;
                Head.Put("\\pard\\intbl");
                const QLatin1StringView Align = RtfEngineAlignmentRTF(TParagraphAlignment(a));
                const QLatin1StringView KeepWord = RtfEngineKeepRTF(TParagraphKeep(k));
                Head.Put(std::string_view(Align.data(), size_t(Align.size())));
                Head.Put(std::string_view(KeepWord.data(), size_t(KeepWord.size())));
                Head.Put(" {\\fs");
                Head.PutInt(FDefaultFontSize);
                Head.Put(" ");
                TCellHead& Cell = FCellHeads[size_t(a * 3 + k)];
                Cell.Size = Head.Size();
                std::memcpy(Cell.Bytes, Head.Data(), size_t(Head.Size()));
            }
        FCellHeadsFontSize = FDefaultFontSize;
        FCellHeadsMade = true;
    }
    const TCellHead& Cell = FCellHeads[size_t(int(Alignment) * 3 + int(Keep))];
    return std::string_view(Cell.Bytes, size_t(Cell.Size));
}

void TkrRTFEngine::CellContents(const QString& s, TParagraphKeep Keep,
                                TParagraphAlignment Alignment, const TRTFLines* Notes)
{
    Keep = Kept(Keep);
    if ((Notes && !Notes->isEmpty()) || !IsPlainCell(Keep, Alignment)) {
        AddCellContents(TRTFText::Plain(s), Keep, Alignment, Notes);
        return;
    }
    // Data text escaped straight into the row: its escaped form is ASCII
    // that converts to itself.
    if (s.isEmpty()) {
        FCellText.Append(EmptyCellBytes(Keep, Alignment));
        return;
    }
    FCellText.Append(CellHead(Keep, Alignment));
    RtfEngineAppendText<TRtfEngineRun::Plain>(FCellText, s);
    FCellText.Append(RtfEngineCellTail);
}

void TkrRTFEngine::CellContents(const TRTFText& s, TParagraphKeep Keep,
                                TParagraphAlignment Alignment, const TRTFLines* Notes)
{
    Keep = Kept(Keep);
    AddCellContents(s, Keep, Alignment, Notes);
}

void TkrRTFEngine::AddCellContents(const TRTFText& s, TParagraphKeep Keep,
                                   TParagraphAlignment Alignment, const TRTFLines* Notes)
{
    // Without tab stops, as most of a bill's cells are, the words round the
    // text are made once, and an empty cell (an empty text shows no notes)
    // is one piece.
    if (IsPlainCell(Keep, Alignment)) {
        if (s.IsEmpty()) {
            FCellText.Append(EmptyCellBytes(Keep, Alignment));
            return;
        }
        if (!Notes || Notes->isEmpty()) {
            FCellText.Append(CellHead(Keep, Alignment));
            RtfEngineAppendText<TRtfEngineRun::Rtf>(FCellText, s.Rtf());
            FCellText.Append(RtfEngineCellTail);
            return;
        }
    }
    FCellText.Append("\\pard\\intbl", 11);
    AppendParagraphRTF(FCellText, s, Notes, Keep, Alignment);
    FCellText.Append("\\cell", 5);
}

void TkrRTFEngine::IndentedCellContents(const TRTFText& s, int32_t LeftIndent, TParagraphKeep Keep,
                                        TParagraphAlignment Alignment, const TRTFLines* Notes)
{
    Keep = Kept(Keep);
    if (LeftIndent <= 0 || (s.IsEmpty() && IsPlainCell(Keep, Alignment))) {
        AddCellContents(s, Keep, Alignment, Notes);
        return;
    }
    FCellText.Append("\\pard\\intbl\\li", 14);
    RtfEngineAppendInt(FCellText, LeftIndent);
    AppendParagraphRTF(FCellText, s, Notes, Keep, Alignment);
    FCellText.Append("\\cell", 5);
}

void TkrRTFEngine::EmptyTextCells(int Count, TParagraphKeep Keep, TParagraphAlignment Alignment)
{
    Keep = Kept(Keep);
    if (Count <= 0)
        return;
    if (!IsPlainCell(Keep, Alignment)) {
        // With tab stops set each cell takes the long way: the lasting
        // stops go into every cell's paragraph, the temporary ones into the
        // first only.
        for (int i = 0; i < Count; ++i)
            AddCellContents(TRTFText(), Keep, Alignment, nullptr);
        return;
    }
    const std::string_view Cell = EmptyCellBytes(Keep, Alignment);
    char* To = FCellText.Extend(qsizetype(Count) * qsizetype(Cell.size()));
    for (int i = 0; i < Count; ++i, To += Cell.size())
        std::memcpy(To, Cell.data(), Cell.size());
}

void TkrRTFEngine::EmptyCell()
{
    if (FKeepNext)
        FCellText.Append("\\pard\\intbl\\keepn\\cell", 22);
    else
        FCellText.Append("\\pard\\intbl\\cell", 16);
}

TRTFKeptCellDefs TkrRTFEngine::KeepCellDefs() const
{
    TRTFKeptCellDefs Kept;
    Kept.FBytes = QByteArray(FCellDefs.Data(), FCellDefs.Size());
    Kept.FStamp = FCellDefsStamp;
    return Kept;
}

bool TkrRTFEngine::AddKeptCellDefs(const TRTFKeptCellDefs& Kept)
{
    if (Kept.FStamp != FCellDefsStamp)
        return false;
    FCellDefs.Append(Kept.FBytes.constData(), Kept.FBytes.size());
    return true;
}

void TkrRTFEngine::Cell(int32_t w, const TmeCell& c)
{
    const TmeBorders& b = c.CellBorders();
    CellDefEx(w, b.Left().Width(), b.Right().Width(), b.Top().Width(), b.Bottom().Width(),
              b.Left().Colour(), b.Right().Colour(), b.Top().Colour(), b.Bottom().Colour(),
              b.Left().Style(), b.Right().Style(), b.Top().Style(), b.Bottom().Style(), c.VMerge(),
              c.VAlign(), c.Padding(), c.BGColour(), c.BGShading());
    // The text is data; its look comes from the cell's font, size (points)
    // and emphasis, each wrapped round the escaped text.
    TRTFText Text = TRTFText::Plain(c.CellText());
    if (c.FontSize() > 0 || !c.FontName().isEmpty())
        Font(Text, c.FontSize() > 0 ? c.FontSize() * 2 : FDefaultFontSize, c.FontName());
    if (c.Bold())
        Bold(Text);
    if (c.Italic())
        Italic(Text);
    CellContents(Text, c.Keep(), c.HAlign(), nullptr);
}

void TkrRTFEngine::ComposeRow(int32_t LeftPos, int32_t RowHeight, bool HeaderRow, TParagraphKeep Keep,
                              int32_t Padding, bool OmitSameDefs)
{
    const int32_t p = FDestination == wpdWPT ? 28 : (Padding == -1 ? FCellPadding : Padding);
    const std::array<int32_t, 5> Key = {LeftPos, RowHeight, int32_t(HeaderRow), int32_t(Keep), p};
    if (FRowHead.Size == 0 || FRowHead.Key != Key) {
        TRtfEngineCellText Head;
        Head.Put("\\trowd");
        if (LeftPos > 0) {
            Head.Put("\\trleft");
            Head.PutInt(LeftPos);
        }
        if (RowHeight != 0) {
            Head.Put("\\trrh");
            Head.PutInt(RowHeight);
        }
        if (HeaderRow)
            Head.Put("\\trhdr");
        if (Keep == pkTogether)
            Head.Put("\\trkeep");
        else if (Keep == pkNext)
            Head.Put("\\trkeepfollow");
        Head.Put("\\trpaddl");
        Head.PutInt(p);
        Head.Put("\\trpaddr");
        Head.PutInt(p);
        Head.Put("\\trpaddt10\\trpaddb15\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3");
        FRowHead.Key = Key;
        FRowHead.Size = Head.Size();
        std::memcpy(FRowHead.Bytes, Head.Data(), size_t(Head.Size()));
    }
    if (LaidOutByLibreOffice())
        CompactCellParagraphs();
    // The row in one piece for the wrap into its section: its opening and
    // definitions go in front of its cells' text.
    FCellText.Append("\\row", 4);
    if (OmitSameDefs) {
        // LibreOffice gives a row without an opening of its own the
        // definitions of the row before it: a run of rows of one shape is
        // read as one set of definitions, not one a row.
        const qsizetype Size = FRowHead.Size + FCellDefs.Size();
        const bool Same = FLastRowDefs.size() == Size
                          && std::memcmp(FLastRowDefs.constData(), FRowHead.Bytes, size_t(FRowHead.Size)) == 0
                          && std::memcmp(FLastRowDefs.constData() + FRowHead.Size, FCellDefs.Data(),
                                         size_t(FCellDefs.Size())) == 0;
        if (Same)
            return;
        FLastRowDefs.resize(Size);
        std::memcpy(FLastRowDefs.data(), FRowHead.Bytes, size_t(FRowHead.Size));
        std::memcpy(FLastRowDefs.data() + FRowHead.Size, FCellDefs.Data(), size_t(FCellDefs.Size()));
    }
    FCellText.Prepend(FCellDefs.Data(), FCellDefs.Size());
    FCellText.Prepend(FRowHead.Bytes, FRowHead.Size);
}

namespace {

// The paragraph words a cell's opening may hold after "\\pard\\intbl":
// indents, tab stops, alignment and keep.
bool IsCellParagraphWord(std::string_view Name)
{
    static constexpr std::string_view Words[] = {"li", "ri", "fi", "tx", "tqr", "tqc", "tqdec", "tql",
                                                 "ql", "qc", "qr", "qj", "keep", "keepn"};
    for (std::string_view W : Words)
        if (Name == W)
            return true;
    return false;
}

// The control words of text that touch only its characters (and so leave
// the paragraph's format as the cell's opening set it).
bool IsCharacterWord(std::string_view Name)
{
    static constexpr std::string_view Words[] = {"b",   "i",     "ul",  "ulnone", "fs",    "f",          "cf",
                                                 "line", "tab", "plain", "u", "uc", "super", "sub", "nosupersub",
                                                 "strike", "chpgn", "emdash", "endash", "bullet", "lquote",
                                                 "rquote", "ldblquote", "rdblquote", "enspace", "emspace"};
    for (std::string_view W : Words)
        if (Name == W)
            return true;
    return false;
}

// Where the control word at Data[At] ("\\" then letters, then an optional
// signed number) ends, with its name; a control symbol ("\\~", "\\'xx")
// has an empty name.
size_t ControlWordEnd(std::string_view Data, size_t At, std::string_view& Name)
{
    size_t i = At + 1;
    while (i < Data.size() && Data[i] >= 'a' && Data[i] <= 'z')
        ++i;
    Name = Data.substr(At + 1, i - At - 1);
    if (Name.empty())
        return std::min(Data.size(), i + (i < Data.size() && Data[i] == '\'' ? 3 : 1));
    if (i < Data.size() && Data[i] == '-')
        ++i;
    while (i < Data.size() && Data[i] >= '0' && Data[i] <= '9')
        ++i;
    return i;
}

// Whether a cell's text sets nothing of its paragraph: text, groups and
// character words only.
bool SetsOnlyCharacters(std::string_view Text)
{
    for (size_t i = Text.find('\\'); i != std::string_view::npos; i = Text.find('\\', i)) {
        std::string_view Name;
        const size_t End = ControlWordEnd(Text, i, Name);
        if (Name.empty()) {
            const char c = i + 1 < Text.size() ? Text[i + 1] : 0;
            if (c != '\'' && c != '\\' && c != '{' && c != '}' && c != '~' && c != '-' && c != '_')
                return false;
        } else if (!IsCharacterWord(Name)) {
            return false;
        }
        i = End;
    }
    return true;
}

} // namespace

void TkrRTFEngine::CompactCellParagraphs()
{
    // A cell's paragraph keeps the format of the one before it until a
    // "\\pard": where LibreOffice reads the document, a cell whose opening
    // would give the same format as the cell before it in the row leaves
    // its opening out, and one that differs from it in alignment alone
    // gives only its alignment. The first cell of a row keeps its opening,
    // as does a cell after one whose text sets a paragraph word of its own.
    // On the PDF route an empty cell's alignment shows nowhere, so an empty
    // cell of the same keep and stops as the one before it is the bare
    // "\\cell".
    constexpr std::string_view Head = "\\pard\\intbl";
    constexpr std::string_view CellWord = "\\cell";
    char* Data = FCellText.MutableData();
    const std::string_view In(Data, size_t(FCellText.Size()));
    size_t r = 0, w = 0;
    // The paragraph words in force (alignment apart), and its alignment
    // word (empty: left, as "\\pard" leaves it).
    std::string Rest, Align;
    bool Known = false;
    const auto Put = [&](std::string_view Bytes) {
        std::memmove(Data + w, Bytes.data(), Bytes.size());
        w += Bytes.size();
    };
    while (r < In.size()) {
        // The cell's text ends at its "\\cell" (no text holds one: a
        // backslash of the text is escaped).
        size_t CellEnd = In.find(CellWord, r);
        if (CellEnd == std::string_view::npos) {
            Put(In.substr(r));
            r = In.size();
            break;
        }
        if (In.substr(r, Head.size()) != Head) {
            Put(In.substr(r, CellEnd + CellWord.size() - r));
            r = CellEnd + CellWord.size();
            Known = false;
            continue;
        }
        // The opening's words, alignment apart, and its alignment.
        size_t e = r + Head.size();
        std::string CellRest, CellAlign;
        while (e < CellEnd && In[e] == '\\') {
            std::string_view Name;
            const size_t End = ControlWordEnd(In, e, Name);
            if (Name.empty() || !IsCellParagraphWord(Name))
                break;
            const std::string_view Word = In.substr(e, End - e);
            if (Name == "ql" || Name == "qc" || Name == "qr" || Name == "qj")
                CellAlign = Name == "ql" ? std::string() : std::string(Word);
            else
                CellRest += Word;
            e = End;
        }
        // The space that ends the words belongs to the opening.
        const size_t TextFrom = e < CellEnd && In[e] == ' ' ? e + 1 : e;
        const std::string_view Text = In.substr(TextFrom, CellEnd - TextFrom);
        const bool Empty = Text.empty();
        if (Known && CellRest == Rest && (CellAlign == Align || (Empty && FDestination == wpdWPT))) {
            // The same format: the opening is left out.
        } else if (Known && CellRest == Rest) {
            Put(CellAlign.empty() ? std::string_view("\\ql") : std::string_view(CellAlign));
            if (!Empty)
                Put(" ");
            Align = CellAlign;
        } else {
            Put(In.substr(r, TextFrom - r));
            Rest = std::move(CellRest);
            Align = std::move(CellAlign);
        }
        // Read before the text moves over itself.
        const bool OnlyCharacters = SetsOnlyCharacters(Text);
        Put(Text);
        Put(CellWord);
        Known = OnlyCharacters;
        r = CellEnd + CellWord.size();
    }
    FCellText.Shrink(qsizetype(r - w));
}


int32_t TkrRTFEngine::RowRightEdge() const
{
    // The number after the last "\\cellx" of the row's definitions.
    const std::string_view Defs(FCellDefs.Data(), size_t(FCellDefs.Size()));
    const size_t At = Defs.rfind("\\cellx");
    if (At == std::string_view::npos)
        return 0;
    int32_t Edge = 0;
    for (size_t i = At + 6; i < Defs.size() && Defs[i] >= '0' && Defs[i] <= '9'; ++i)
        Edge = Edge * 10 + (Defs[i] - '0');
    return Edge;
}

void TkrRTFEngine::MakeRow(int32_t LeftPos, int32_t RowHeight, bool HeaderRow,
                           TParagraphKeep Keep, int32_t Padding)
{
    // A break before the row goes into the row's first paragraph, the row
    // beginning a table of its own: a hairline paragraph holding the break
    // with the table after it is given a page to itself by LibreOffice
    // when the table's first rows are kept together, leaving it blank.
    const bool BreakInRow = std::exchange(FPageBreakHeld, false);
    if (BreakInRow) {
        if (FLinesAdded == FLinesAtLastRow)
            AddLine(TableSeam.data(), qsizetype(TableSeam.size()), false);
        FLinesAtLastRow = -1;
    }
    if (!HeaderRow)
        Keep = Kept(Keep);
    if (LaidOutByLibreOffice() && !HeaderRow) {
        // Rows after anything else begin a table of their own.
        if (FLinesAdded != FLinesAtLastRow) {
            FRowsSinceSeam = 0;
            FRunRightEdge = 0;
        }
        // The seam comes before a row as wide as the widest of the run
        // before it: LibreOffice shifts the cells of the rows that open a
        // table when a wider row follows them in it. A run with no such row
        // (narrower rows only, for thousands of rows) ends anyway at
        // MaxRunRows.
        // A seam never comes inside rows kept with the next, nor after a
        // heading or closing row.
        const int32_t Right = RowRightEdge();
        if (FSeamMayFollow && FRowsSinceSeam >= TableRunRows
            && (Right >= FRunRightEdge || FRowsSinceSeam >= MaxRunRows)) {
            AddLine(TableSeam.data(), qsizetype(TableSeam.size()), false);
            FRowsSinceSeam = 0;
            FRunRightEdge = 0;
        }
        ++FRowsSinceSeam;
        FRunRightEdge = std::max(FRunRightEdge, Right);
    }
    FSeamMayFollow = !HeaderRow && Keep != pkNext;
    // Definitions are left out only where LibreOffice reads the document
    // (the PDF and preview route, and a file for LibreOffice; Word wants
    // every row's own), and only straight after a row of this section with
    // the same definitions: no seam, paragraph or heading rows (held ones
    // would come first) between.
    const bool Omits = LaidOutByLibreOffice() && !HeaderRow;
    const bool SameTable = Omits && FLinesAdded == FLinesAtLastRow && FHeldHeading.empty();
    if (!SameTable)
        FLastRowDefs.clear();
    ComposeRow(LeftPos, RowHeight, HeaderRow, Keep, Padding, Omits);
    if (BreakInRow) {
        QByteArray Row(FCellText.Data(), FCellText.Size());
        constexpr QByteArrayView Opening("\\pard\\intbl");
        const qsizetype At = Row.indexOf(Opening);
        if (At >= 0)
            Row.insert(At + Opening.size(), "\\pagebb");
        FLinesAtPageBreak = FLinesAdded;
        AddLine(Row.constData(), Row.size(), FCellText.MayHoldRawCR());
    } else {
        AddLine(FCellText.Data(), FCellText.Size(), FCellText.MayHoldRawCR());
    }
    FLinesAtLastRow = FLinesAdded;
    InitialiseCells();
}

void TkrRTFEngine::MakeHeadingRow(int32_t LeftPos, int32_t RowHeight, TParagraphKeep Keep, int32_t Padding)
{
    if (!LaidOutByLibreOffice()) {
        MakeRow(LeftPos, RowHeight, true, Keep, Padding);
        return;
    }
    if (!CurrentSection())
        StartSection(true);
    TSection& Section = FRTFList.back();
    // The section opens with the headings: its page header shows them on
    // every page, the first too.
    const bool Opens = Section.IsEmpty() && (Section.PageHeading.isEmpty() || FHeadingOpen);
    if (!Opens && Section.PageHeading.isEmpty()) {
        MakeRow(LeftPos, RowHeight, true, Keep, Padding);
        return;
    }
    ComposeRow(LeftPos, RowHeight, true, Keep, Padding);
    QByteArray Row(FCellText.Data(), FCellText.Size());
    InitialiseCells();
    FRowsSinceSeam = 0;
    if (Opens) {
        Section.PageHeading += Row;
        FHeadingOpen = true;
        return;
    }
    if (QByteArrayView(Section.PageHeading).sliced(FHeadingMatched).startsWith(QByteArrayView(Row))) {
        // The page header's headings again: left to the page header once
        // they have all come.
        FHeadingMatched += Row.size();
        FHeldHeading.push_back(std::move(Row));
        if (FHeadingMatched == Section.PageHeading.size()) {
            FHeldHeading.clear();
            FHeadingMatched = 0;
        }
        return;
    }
    // Headings of their own: rows of their table.
    FlushHeldHeading();
    AddLine(Row.constData(), Row.size(), Row.contains("\r\n"));
}

void TkrRTFEngine::FlushHeldHeading()
{
    if (FHeldHeading.empty())
        return;
    std::vector<QByteArray> Held = std::exchange(FHeldHeading, {});
    FHeadingMatched = 0;
    for (const QByteArray& Row : Held)
        AddLine(Row.constData(), Row.size(), Row.contains("\r\n"));
}

void TkrRTFEngine::InitialiseCells()
{
    // the room stays for the next row
    FCellDefs.Clear();
    FCellText.Clear();
}

// --- Form fields

TRTFText TkrRTFEngine::Checkbox(const QString& Name, bool Checked) const
{
    QString Out = QStringLiteral("{\\field\\fldpriv{\\*\\fldinst{\\*\\bkmkstart ") + Name + QStringLiteral("}{FORMCHECKBOX}");
    Out += QStringLiteral("{\\*\\formfield{\\fftype1\\ffres25\\fftypetxt0\\ffhps20{\\*\\ffname ") + Name + u'}';
    // LibreOffice, which lays out the preview and the PDF, prints the
    // result "true" beside a ticked box; it ticks the box by \ffdefres, so
    // that form writes no result. An RTF file keeps the word-processor form.
    if (Checked)
        Out += FDestination == wpdWPT ? QStringLiteral("\\ffdefres1}}}{\\fldrslt }")
                                      : QStringLiteral("\\ffdefres1}}}{\\fldrslt{true}}");
    else
        Out += QStringLiteral("\\ffdefres0}}}{\\fldrslt }");
    Out += QStringLiteral("}{\\*\\bkmkend ") + Name + u'}';
    if (FDestination == wpdWPT)
        Out = QStringLiteral("{\\fs28") + Out + u'}';
    return TRTFText::Fragment(Out);
}

TRTFText TkrRTFEngine::FormField(const QString& Name, const QString& Content) const
{
    return FormFieldOf(Name, TRTFText::Plain(Content));
}

TRTFText TkrRTFEngine::FormField(const QString& Name, const TRTFText& Content) const
{
    return FormFieldOf(Name, TextToRTF(Content));
}

TRTFText TkrRTFEngine::FormFieldOf(const QString& Name, const TRTFText& Converted) const
{
    if (!FDoFormFields)
        return Converted;
    QString Out = QStringLiteral("{\\field{\\*\\fldinst{\\*\\bkmkstart ") + Name + QStringLiteral("} FORMTEXT")
                  + QStringLiteral("{\\*\\formfield{\\fftype0\\fftypetxt0\\ffhps20{\\*\\ffname ") + Name + u'}'
                  + QStringLiteral("}}}{\\fldrslt ");
    Out += Converted.IsEmpty() ? QStringLiteral(" ") : u'{' + Converted.Rtf() + u'}';
    Out += QStringLiteral("}}{\\*\\bkmkend ") + Name + u'}';
    return TRTFText::Fragment(Out);
}

void TkrRTFEngine::OutputToEdit(QStringList& sl, const TRTFText& s) const
{
    QString Head = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl");
    for (qsizetype i = 0; i < FFontTable.size(); ++i)
        Head += QStringLiteral("{\\f") + QString::number(i) + u' ' + FFontTable.at(i) + QStringLiteral(";}");
    Head += u'}';
    sl << Head << s.Rtf() << QStringLiteral("}");
}

// --- Output

void TkrRTFEngine::BuildDocument()
{
    // Headings waiting for a page header that no end of a section made go
    // at the top of their section's body, where they would have been.
    FlushHeldHeading();
    for (TSection& Section : FRTFList)
        if (Section.Head.isEmpty() && !Section.PageHeading.isEmpty())
            Section.Head.append(std::exchange(Section.PageHeading, QByteArray()));
    const int n = AddFont(FDefaultFontName);
    QString Head = QStringLiteral("{\\rtf1\\ansi\\deff") + QString::number(n) + QStringLiteral("{\\fonttbl");
    for (qsizetype i = 0; i < FFontTable.size(); ++i)
        Head += QStringLiteral("{\\f") + QString::number(i) + u' ' + FFontTable.at(i) + QStringLiteral(";}");
    Head += QStringLiteral("}{\\colortbl;");
    for (qsizetype i = 1; i < FColourTable.size(); ++i) {
        const TColor c = FColourTable.at(i);
        Head += QStringLiteral("\\red%1\\green%2\\blue%3;")
                    .arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
    }
    Head += QStringLiteral("}{\\info");
    if (!FTitle.isEmpty())
        Head += QStringLiteral("{\\title ") + kr::RTFEscapePlain(FTitle) + u'}';
    if (!FAuthor.isEmpty())
        Head += QStringLiteral("{\\author ") + kr::RTFEscapePlain(FAuthor) + u'}';
    if (!FCompany.isEmpty())
        Head += QStringLiteral("{\\company ") + kr::RTFEscapePlain(FCompany) + u'}';
    const QDateTime Now = FClock();
    Head += QStringLiteral("{\\creatim\\yr%1\\mo%2\\dy%3\\hr%4\\min%5}")
                .arg(Now.date().year()).arg(Now.date().month()).arg(Now.date().day())
                .arg(Now.time().hour()).arg(Now.time().minute());
    if (!FComment.IsEmpty())
        Head += QStringLiteral("{\\doccomm ") + FComment.Rtf() + u'}';
    Head += u'}';

    QString Page = QStringLiteral("\\deflang2057\\plain\\fs%1\\paperw%2\\paperh%3\\margl%4\\margr%5"
                                  "\\margt%6\\margb%7\\widowctrl\\hyphauto\\ftnbj")
                       .arg(FDefaultFontSize).arg(FPaperWidth).arg(FPaperHeight).arg(FLeftMargin)
                       .arg(FRightMargin).arg(FTopMargin).arg(FBottomMargin);
    if (FFormProtection) {
        Page += QStringLiteral("\\formprot");
        if (FFormShading)
            Page += QStringLiteral("\\formshade");
    }

    // Every text run is escaped to ASCII; anything else (a font name) goes
    // out as Latin-1, so the lines are wrapped as bytes.
    FHeadBytes.clear();
    kr::WrapRTFLine(Head.toLatin1(), RtfEngineLineWidth, FHeadBytes);
    kr::WrapRTFLine(Page.toLatin1(), RtfEngineLineWidth, FHeadBytes);
    FOutput.clear();
    FOutputLines.clear();
    FDocumentFinished = true;
}

template <typename Sink>
bool TkrRTFEngine::WriteDocument(Sink&& Out)
{
    if (!FDocumentFinished)
        BuildDocument();
    if (!FOutput.isEmpty())
        return Out(FOutput.constData(), FOutput.size());
    // The head and the sections' front lines, wrapped here, go out with
    // the next lines held; the lines held go out as they are.
    QByteArray Front = FHeadBytes;
    auto PassFront = [&] {
        const bool Ok = Front.isEmpty() || Out(Front.constData(), Front.size());
        Front.truncate(0);
        return Ok;
    };
    QByteArray Read; // the lines read back from the spill file
    for (const TSection& Section : FRTFList) {
        for (const QByteArray& Line : Section.Head)
            kr::WrapRTFLine(Line, RtfEngineLineWidth, Front);
        if (Section.Spilled > 0) {
            if (!PassFront())
                return false;
            // Read a window small enough to stay in the processor's cache
            // until it is written.
            constexpr qsizetype Window = qsizetype(1) << 18;
            for (qsizetype From = 0; From < Section.Spilled; From += Window) {
                const qsizetype Size = std::min(Window, Section.Spilled - From);
                Read.resize(Size);
                if (!FSpill || !FSpill->Read(Section.SpillFrom + From, Read.data(), Size) || !Out(Read.constData(), Size))
                    return false;
            }
        }
        if (Section.Bytes.Size() > 0 && (!PassFront() || !Out(Section.Bytes.Data(), Section.Bytes.Size())))
            return false;
    }
    Front += "}\r\n";
    return PassFront();
}

const QStringList& TkrRTFEngine::RTFStrings()
{
    const QByteArray Bytes = RTFBytes();
    if (FOutputLines.isEmpty() && !Bytes.isEmpty()) {
        qsizetype From = 0;
        while (From < Bytes.size()) {
            const qsizetype End = Bytes.indexOf("\r\n", From);
            FOutputLines.append(QString::fromLatin1(Bytes.constData() + From, End - From));
            From = End + 2;
        }
    }
    return FOutputLines;
}

QByteArray TkrRTFEngine::RTFBytes()
{
    if (FDocumentFinished && !FOutput.isEmpty())
        return FOutput;
    if (!FDocumentFinished)
        BuildDocument();
    // The most the document can take, so the buffer never grows.
    qsizetype Size = 64 + FHeadBytes.size();
    for (const TSection& Section : FRTFList) {
        for (const QByteArray& Line : Section.Head)
            Size += kr::WrappedSizeBound(Line.size(), RtfEngineLineWidth);
        Size += Section.Size();
    }
    QByteArray All;
    All.reserve(Size);
    RtfEngineAdviseLargePages(All);
    if (!WriteDocument([&All](const char* Data, qsizetype n) {
            All.append(Data, n);
            return true;
        }))
        throw EkrException(QString::fromLatin1(RtfEngineSpillReadError), QString());
    FOutput = All;
    return FOutput;
}

bool TkrRTFEngine::SaveToFile()
{
    if (!FSavedAs.isEmpty() && std::exchange(FSavedAs, QString()) == FFileName)
        return true;
    return kr::SaveWithRetry(FFileName, QString::fromLatin1(RtfEngineSaveError),
                             [this](const kr::TByteSink& Sink) { return WriteDocument(Sink); });
}

bool TkrRTFEngine::SaveToFileWhen(const std::function<bool()>& Verdict)
{
    FSavedAs.clear();
    const bool Saved = kr::DurableReplaceStream(
        FFileName, [this](const kr::TByteSink& Sink) { return WriteDocument(Sink); },
        [&Verdict](const QString&) { return Verdict(); });
    if (Saved)
        FSavedAs = FFileName;
    return Saved;
}

void TkrRTFEngine::Save_To_Stream(QIODevice& S)
{
    WriteDocument([&S](const char* Data, qsizetype n) { return S.write(Data, n) == n; });
}

namespace kr {

namespace {

// The first of the characters a line may break at (space, backslash and
// braces) in Text[From, To), or To; n bounds what may be read.
template <typename Ch>
qsizetype RtfEngineNextBreaker(const Ch* Text, qsizetype From, qsizetype To, qsizetype n)
{
    qsizetype i = From;
#ifdef __SSE2__
    if constexpr (sizeof(Ch) == 1) {
        // Sixteen at a time while sixteen can be read.
        const __m128i Space = _mm_set1_epi8(' ');
        const __m128i Backslash = _mm_set1_epi8('\\');
        const __m128i Open = _mm_set1_epi8('{');
        const __m128i Close = _mm_set1_epi8('}');
        for (; i < To && n - i >= 16; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + i));
            const __m128i Hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, Space), _mm_cmpeq_epi8(v, Backslash)),
                                             _mm_or_si128(_mm_cmpeq_epi8(v, Open), _mm_cmpeq_epi8(v, Close)));
            if (const unsigned Mask = unsigned(_mm_movemask_epi8(Hit)))
                return std::min(i + qsizetype(__builtin_ctz(Mask)), To);
        }
    }
#endif
    (void)n;
    for (; i < To; ++i) {
        const Ch c = Text[i];
        if (c == Ch(' ') || c == Ch('\\') || c == Ch('{') || c == Ch('}'))
            return i;
    }
    return To;
}

// Rule of the cut, for any character type. k counts the characters since the
// last output line (the character that starts a carried-over buffer has 0).
// From k = Width on, a line breaks after a space or a closing brace, or
// before a backslash or an opening brace; past 2 x Width it breaks before any
// character. Never directly after an unpaired backslash: a line ending in a
// lone backslash would read as a paragraph mark, so the break waits until
// the backslash has its partner. The last character ends the line before
// any break of its own. Nothing can happen before k reaches Width, so the
// scan jumps there and then from one breaking character to the next.
template <typename Ch, typename Emit>
void RtfEngineWrapCore(const Ch* Text, qsizetype n, int Width, Emit&& Output)
{
    qsizetype First = 0; // start of the buffer
    qsizetype k0 = 1;    // k of the buffer's first character
    auto UnpairedBefore = [&](qsizetype End) {
        qsizetype Count = 0;
        for (qsizetype j = End - 1; j >= First && Text[j] == Ch('\\'); --j)
            ++Count;
        return Count % 2 == 1;
    };
    while (First < n) {
        qsizetype i = First + std::max<qsizetype>(0, Width - k0);
        if (i >= n - 1) {
            if (i > n - 1 || !(k0 + (i - First) > 2 * Width)) {
                Output(First, n);
                return;
            }
        }
        // The first character whose k passes 2 x Width.
        const qsizetype Forced = First + 2 * qsizetype(Width) + 1 - k0;
        bool Cut = false;
        while (i < Forced) {
            const qsizetype Stop = std::min(Forced, n - 1);
            const qsizetype j = RtfEngineNextBreaker(Text, i, Stop, n);
            if (j < Stop) {
                if (UnpairedBefore(j)) {
                    i = j + 1;
                    continue;
                }
                const bool Keep = Text[j] == Ch(' ') || Text[j] == Ch('}');
                Output(First, Keep ? j + 1 : j);
                First = Keep ? j + 1 : j;
                k0 = Keep ? 1 : 0;
                Cut = true;
                break;
            }
            if (Stop < Forced) {
                // The last character, before the forced cuts begin.
                Output(First, n);
                return;
            }
            i = Forced;
        }
        if (Cut)
            continue;
        for (;; ++i) {
            const bool Last = i == n - 1;
            if (!UnpairedBefore(i)) {
                Output(First, i);
                First = i;
                k0 = 0;
                if (Last) {
                    Output(i, n);
                    return;
                }
                break;
            }
            if (Last) {
                Output(First, n);
                return;
            }
        }
    }
}

} // namespace

void WrapRTFLine(const QString& Line, int Width, QStringList& Out)
{
    RtfEngineWrapCore(Line.utf16(), Line.size(), Width,
             [&](qsizetype From, qsizetype To) { Out.append(Line.mid(From, To - From)); });
}

void WrapRTFLine(const QByteArray& Line, int Width, QByteArray& Out)
{
    WrapRTFLine(Line.constData(), Line.size(), Width, Out);
}

qsizetype WrappedSizeBound(qsizetype Size, int Width)
{
    // Every output line but the last holds at least Width - 1 characters.
    return Size + 2 * (Size / std::max(Width - 1, 1) + 1);
}

void WrapRTFLine(const char* Line, qsizetype Size, int Width, QByteArray& Out)
{
    const qsizetype From = Out.size();
    Out.resize(From + WrappedSizeBound(Size, Width));
    char* const Start = Out.data();
    Out.truncate(WrapRTFLineInto(Line, Size, Width, Start + From) - Start);
}

char* WrapRTFLineInto(const char* Line, qsizetype Size, int Width, char* To)
{
    RtfEngineWrapCore(Line, Size, Width, [&](qsizetype First, qsizetype Last) {
        std::memcpy(To, Line + First, size_t(Last - First));
        To += Last - First;
        *To++ = '\r';
        *To++ = '\n';
    });
    return To;
}

namespace {

// Makes Attempt until it succeeds or the user gives up at Message.
bool RtfEngineRetrySave(const QString& Message, const std::function<bool()>& Attempt)
{
    for (;;) {
        if (Attempt())
            return true;
        const TPromptAnswer Answer = Prompt().Ask(Message, TPromptKind::Error,
                                                  {TPromptAnswer::Abort, TPromptAnswer::Retry},
                                                  TPromptAnswer::Abort);
        if (Answer != TPromptAnswer::Retry)
            return false;
    }
}

} // namespace

bool SaveWithRetry(const QString& Path, const QByteArray& Bytes, const QString& Message)
{
    return RtfEngineRetrySave(Message, [&] { return kr::DurableReplace(Path, Bytes); });
}

bool SaveWithRetry(const QString& Path, const QString& Message, const TByteProducer& Produce)
{
    // Written beside the old file as it is made, flushed and renamed over it.
    return RtfEngineRetrySave(Message, [&] { return kr::DurableReplaceStream(Path, Produce); });
}

} // namespace kr
