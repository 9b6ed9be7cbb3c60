#include "core/casefile/redaction.h"

#include "core/casefile/file.h"
#include "core/casefile/fileformat.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/scan.h"
#include "core/framework/slicedwork.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/global.h"
#include "core/model/workhub.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <array>
#include <chrono>

// The service ------------------------------------------------------------------

TRedactUIService::TRedactUIService() = default;
TRedactUIService::~TRedactUIService() = default;

bool TRedactUIService::SaveRedactedCopy(std::unique_ptr<TFile>, const QString&, QString& Error)
{
    Error = QStringLiteral("the file cannot be saved here");
    return false;
}

namespace {

TRedactUIService*& RedactInstalled()
{
    static TRedactUIService* Installed = nullptr;
    return Installed;
}

TRedactUIService& RedactHeadless()
{
    static TRedactUIService Headless;
    return Headless;
}

// Keys of the body's texts that are codes, enumerated texts, amounts or
// dates held as text: never redacted. Sorted.
constexpr std::array<QLatin1StringView, 43> RedactNotText = {
    QLatin1StringView("AmountRecovered"),     QLatin1StringView("AwardedRecovered"),
    QLatin1StringView("AwardedValue"),        QLatin1StringView("BoltOnTravelDistance"),
    QLatin1StringView("CMSActivity"),         QLatin1StringView("CMSCategory"),
    QLatin1StringView("CMSHourlyRate"),       QLatin1StringView("CasePlanVersion"),
    QLatin1StringView("CertificateGroup"),    QLatin1StringView("Code"),
    QLatin1StringView("CurrentpartyTaskCode"), QLatin1StringView("DebtorAssets"),
    QLatin1StringView("DebtorDateOfBirth"),   QLatin1StringView("DebtorIncome"),
    QLatin1StringView("DisbGroup"),           QLatin1StringView("DisbType"),
    QLatin1StringView("DuringCertCostsLSC"),  QLatin1StringView("DuringCertCostsMarket"),
    QLatin1StringView("EnhMarker"),           QLatin1StringView("FActivityCode"),
    QLatin1StringView("FPartDate"),           QLatin1StringView("FTaskCode"),
    QLatin1StringView("ImportMatch"),         QLatin1StringView("Interest"),
    QLatin1StringView("InterestDate"),        QLatin1StringView("LAActivity"),
    QLatin1StringView("LTMID"),               QLatin1StringView("LegalHelpCostsIncAmount"),
    QLatin1StringView("Marker"),              QLatin1StringView("MeansDeterminationAmount"),
    QLatin1StringView("OrderServiceDate"),    QLatin1StringView("PageNosSubmitted"),
    QLatin1StringView("PreCertCosts"),        QLatin1StringView("RawValue"),
    QLatin1StringView("RedactPresets"),       QLatin1StringView("SASHearingType"),
    QLatin1StringView("SecondaryEnhMarker"),  QLatin1StringView("StageNo"),
    QLatin1StringView("TotalCostsAwarded"),   QLatin1StringView("TravelDistance"),
    QLatin1StringView("CasePlanDefaultCategory"), QLatin1StringView("BillDefaultCategory"),
    QLatin1StringView("RoutineFE"),
};

} // namespace

TRedactUIService* TRedactUIAccess::operator->() const
{
    TRedactUIService* Installed = RedactInstalled();
    return Installed ? Installed : &RedactHeadless();
}

TRedactUIService* InstallRedactUIService(TRedactUIService* Service)
{
    TRedactUIService* Previous = RedactInstalled();
    RedactInstalled() = Service;
    return Previous;
}

// Rules ------------------------------------------------------------------------

bool kr::RedactKeyIsText(QAnyStringView Key)
{
    for (QLatin1StringView Name : RedactNotText)
        if (QAnyStringView::compare(Key, Name, Qt::CaseSensitive) == 0)
            return false;
    // Template choices name files of the program.
    const QString K = Key.toString();
    return !K.endsWith(QLatin1StringView("Template"));
}

QString kr::RedactText(const QString& Text, const QStringList& Finds, const QStringList& Substitutes)
{
    QString Result = Text;
    for (qsizetype k = 0; k < Finds.size(); ++k)
        Result = TScanString::Redacted(Result, Finds[k], k < Substitutes.size() ? Substitutes[k] : QString());
    return Result;
}

QString kr::RedactedFileName(const QString& FullName, bool WasRedacted, const QStringList& Finds,
                             const QStringList& Substitutes)
{
    const qsizetype Slash = FullName.lastIndexOf(u'/');
    const QString Folder = FullName.left(Slash + 1);
    const QString Name = FullName.mid(Slash + 1);
    const qsizetype Dot = Name.lastIndexOf(u'.');
    const QString Ext = Dot < 0 ? QString() : Name.mid(Dot);
    QString Body = Dot < 0 ? Name : Name.left(Dot);
    // A substitute must not lead the name into another folder or hold what
    // no file name may.
    QStringList Safe;
    for (QString Sub : Substitutes) {
        for (QChar& C : Sub)
            if (C == u'/' || C == u'\\' || C.unicode() < 0x20 || C.unicode() == 0x7f)
                C = u'_';
        Safe << Sub;
    }
    Body = RedactText(Body, Finds, Safe);
    if (!WasRedacted || !Body.contains(QLatin1StringView("REDACTED"), Qt::CaseInsensitive))
        Body += QStringLiteral(" - REDACTED");
    return Folder + Body + Ext;
}

QStringList kr::FilesOfName(const QString& FullName, int NoOfBackups)
{
    QStringList Files;
    if (QFileInfo(FullName).exists())
        Files << FullName;
    for (int Number = 1; Number <= std::max(NoOfBackups, 0); ++Number) {
        const QString Backup = kr::BackupFileName(FullName, Number);
        if (!Backup.isEmpty() && QFileInfo(Backup).exists())
            Files << Backup;
    }
    return Files;
}

// The run ----------------------------------------------------------------------

namespace {

int64_t RedactNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The image's pieces: small enough for a cancel to be seen between them
// while they are packed.
constexpr int64_t RedactPieceBytes = 256 * 1024;

} // namespace

// Writing the image: every text in order, those that may be redacted kept.
class kr::TRedaction::TCollector final : public TTransferTextHook
{
public:
    explicit TCollector(TRedaction& Run) : FRun(Run) {}
    void Text(QAnyStringView Key, QString& Value, bool Writing) override
    {
        if (!Writing)
            return;
        // The body is written again from its start when the enhancement
        // table grew while it was written: what was seen goes.
        const int64_t At = kr::Streaming().Streaming_MS() ? kr::Streaming().Streaming_MS()->Position() : 0;
        if (At < FLastPosition) {
            FRun.FTexts.clear();
            FRun.FPlaces.clear();
            FRun.FAllTexts = 0;
        }
        FLastPosition = At;
        const int Place = FRun.FAllTexts++;
        if (!Value.isEmpty() && kr::RedactKeyIsText(Key)) {
            FRun.FTexts.push_back(Value);
            FRun.FPlaces.push_back(Place);
        }
        FRun.PauseIfDue();
    }

private:
    TRedaction& FRun;
    int64_t FLastPosition = 0;
};

// Reading the copy: each rewritten text in place of the one read.
class kr::TRedaction::TSubstituter final : public TTransferTextHook
{
public:
    explicit TSubstituter(TRedaction& Run) : FRun(Run) {}
    void Text(QAnyStringView, QString& Value, bool Writing) override
    {
        if (Writing)
            return;
        const int Place = FSeen++;
        if (FNext < FRun.FChanged.size() && FRun.FChanged[FNext].first == Place)
            Value = FRun.FChanged[FNext++].second;
        FRun.PauseIfDue();
    }
    int Seen() const { return FSeen; }
    bool AllPlaced() const { return FNext == FRun.FChanged.size(); }

private:
    TRedaction& FRun;
    int FSeen = 0;
    size_t FNext = 0;
};

kr::TRedaction::TRedaction(QStringList Finds, QStringList Substitutes)
    : FFinds(std::move(Finds)), FSubstitutes(std::move(Substitutes))
{
}

struct kr::TRedaction::TTableAtGo
{
    TKRGlobal::EnhancementCacheStatePtr State;
};

kr::TRedaction::~TRedaction()
{
    // A stage under way unwinds first (what it made goes), then the table
    // is as at Go again.
    FWork.reset();
    FCopy.reset();
    if (FTableAtGo) {
        // Putting the table back is no change of the file.
        const bool WasChanged = UI->DataChangedFlag();
        TKRGlobal::RestoreEnhancementCache(std::move(FTableAtGo->State));
        UI->SetDataChangedFlag(WasChanged);
    }
}

void kr::TRedaction::KeepTable()
{
    FTableAtGo.reset();
}

void kr::TRedaction::Take(TFile& File)
{
    FTexts.clear();
    FPlaces.clear();
    FChanged.clear();
    FAllTexts = 0;
    kr::ByteStream Body;
    TCollector Collector(*this);
    // Each item carries its own enhancement in the image: reading the copy
    // then adds to the shared table the open file's items count in, rather
    // than replacing it under them.
    struct TModeScope
    {
        TCacheRC Was = WorkUI->Cache_RC();
        TModeScope() { WorkUI->SetCache_RC(crcNone); }
        ~TModeScope() { WorkUI->SetCache_RC(Was); }
    } Mode;
    struct TPieces final : kr::ByteSink
    {
        std::vector<QByteArray>& Pieces;
        explicit TPieces(std::vector<QByteArray>& Into) : Pieces(Into) {}
        void Take(QByteArray Bytes) override { Pieces.push_back(std::move(Bytes)); }
        void Restart() override { Pieces.clear(); }
    } Pieces(FBody);
    FBody.clear();
    FPacked.clear();
    Body.SetSink(&Pieces, RedactPieceBytes);
    {
        TTransferTextScope Hook(&Collector);
        File.SaveCompactFileFormat(Body, kr::CurrentDataVersion, QString());
    }
    Body.FlushSink();
}

bool kr::TRedaction::Rewrite(const std::atomic<bool>& Cancel)
{
    FChanged.clear();
    FPacked.clear();
    for (size_t i = 0; i < FTexts.size(); ++i) {
        if (Cancel.load(std::memory_order_relaxed))
            return false;
        QString Result = RedactText(FTexts[i], FFinds, FSubstitutes);
        // A text the pairs leave as it was is not stored again.
        if (Result != FTexts[i])
            FChanged.emplace_back(FPlaces[i], std::move(Result));
    }
    // Packed here, off the main thread, in pieces small enough for a
    // cancel to be seen soon.
    kr::StreamingDeflater Packer;
    for (const QByteArray& Piece : FBody) {
        if (Cancel.load(std::memory_order_relaxed))
            return false;
        Packer.Take(Piece);
    }
    FPacked = Packer.Finish();
    return true;
}

namespace {

// Reading or writing a document other than the open one is no change of
// the open file.
struct TChangedFlagScope
{
    bool Was = UI->DataChangedFlag();
    TChangedFlagScope() = default;
    TChangedFlagScope(const TChangedFlagScope&) = delete;
    TChangedFlagScope& operator=(const TChangedFlagScope&) = delete;
    ~TChangedFlagScope() { UI->SetDataChangedFlag(Was); }
};

} // namespace

std::unique_ptr<TFile> kr::TRedaction::MakeCopy(const QString& FullName)
{
    const TChangedFlagScope Flag;
    auto Copy = std::make_unique<TFile>();
    kr::ByteStream Header;
    Copy->WriteFileHeader(Header, QStringLiteral("Redaction"), FullName, kr::CurrentDataVersion);
    QByteArray Bytes = Header.Data();
    if (FPacked.isEmpty()) {
        QByteArray Whole;
        for (const QByteArray& Piece : FBody)
            Whole += Piece;
        Bytes += kr::DeflateRaw(Whole);
    } else {
        Bytes += FPacked;
    }
    Copy->SetFilename(FullName);
    TSubstituter Substituter(*this);
    bool Loaded = false;
    {
        TTransferTextScope Hook(&Substituter);
        Loaded = Copy->LoadFromBytes(Bytes, false, true);
    }
    // A cancel stopped the read: nothing went wrong.
    if (!Loaded && FWork && FCancel && FCancel->load())
        throw EkrAbort();
    if (!Loaded)
        throw EkrError(QStringLiteral("the redacted copy could not be read back"));
    // Read back in the order written, or the texts would have landed in the
    // wrong fields.
    if (Substituter.Seen() != FAllTexts || !Substituter.AllPlaced())
        throw EkrError(QStringLiteral("the redacted copy did not read back as it was written"));
    Copy->SetFilename(FullName);
    return Copy;
}

// The stages ------------------------------------------------------------------

void kr::TRedaction::Begin(std::function<void()> Work)
{
    FStageCancelled = false;
    FAborting = false;
    FStageError.clear();
    FModeBefore = WorkUI->Cache_RC();
    FWork = std::make_unique<TSlicedWork>(std::move(Work));
}

void kr::TRedaction::BeginTake(TFile& File)
{
    Begin([this, &File] { Take(File); });
}

void kr::TRedaction::BeginCopy(const QString& FullName)
{
    FCopy.reset();
    if (!FTableAtGo && !TKRGlobal::HasForeignEITable())
        FTableAtGo = std::make_unique<TTableAtGo>(TTableAtGo{TKRGlobal::SaveEnhancementCache()});
    Begin([this, FullName] { FCopy = MakeCopy(FullName); });
}

bool kr::TRedaction::Step(const std::atomic<bool>& Cancel)
{
    if (!FWork)
        return true;
    if (FWork->InWork())
        return false;
    FCancel = &Cancel;
    FSliceStartNs = RedactNowNs();
    const bool Ended = FWork->Resume();
    FLongestSliceMs = std::max(FLongestSliceMs, double(RedactNowNs() - FSliceStartNs) / 1e6);
    if (!Ended)
        return false;
    if (const std::exception_ptr Error = FWork->Error()) {
        try {
            std::rethrow_exception(Error);
        } catch (const EkrAbort&) {
            FStageCancelled = true;
        } catch (const EkrException& E) {
            // What went wrong, not the general message.
            FStageError = E.Details().isEmpty() ? E.Message() : E.Details();
        } catch (const std::exception& E) {
            FStageError = QString::fromUtf8(E.what());
            if (FStageError.isEmpty())
                FStageError = QStringLiteral("an unknown error");
        } catch (...) {
            FStageError = QStringLiteral("an unknown error");
        }
        FCopy.reset();
    }
    // A cancel after the last pause still counts.
    if (Cancel.load()) {
        FStageCancelled = true;
        FStageError.clear();
        FCopy.reset();
    }
    FWork.reset();
    FCancel = nullptr;
    return true;
}

std::unique_ptr<TFile> kr::TRedaction::TakeCopy()
{
    return std::move(FCopy);
}

bool kr::TRedaction::SliceDue() const
{
    return RedactNowNs() - FSliceStartNs >= int64_t(FSliceMs * 1e6);
}

void kr::TRedaction::PauseIfDue()
{
    // Once stopping, what unwinds (a table put back as it was) runs through.
    if (!FWork || !FWork->InWork() || FAborting)
        return;
    if (!SliceDue())
        return;
    {
        // While paused the rest of the program sees no transfer under way:
        // no buffer, no hook, its own mode.
        struct TAside
        {
            kr::StreamingState& S = kr::Streaming();
            kr::ByteStream* Buffer = S.Streaming_MS();
            int Version = S.StreamingVersion();
            TCacheRC Mode = WorkUI->Cache_RC();
            explicit TAside(int Before)
            {
                S.SetStreaming_MS(nullptr);
                S.SetStreamingVersion(kr::CurrentDataVersion);
                WorkUI->SetCache_RC(static_cast<TCacheRC>(Before));
            }
            ~TAside()
            {
                S.SetStreaming_MS(Buffer);
                S.SetStreamingVersion(Version);
                WorkUI->SetCache_RC(Mode);
            }
        } Aside(FModeBefore);
        TTransferTextScope NoHook(nullptr);
        try {
            FWork->Pause();
        } catch (...) {
            FAborting = true;
            throw;
        }
    }
    FSliceStartNs = RedactNowNs();
    if (FCancel && FCancel->load()) {
        // What the stage made is freed as it unwinds, a slice at a time too.
        FAborting = true;
        FWork->SetPausePoints([this] { return SliceDue(); });
        throw EkrAbort();
    }
}
