// Saving and opening case files: the header's bytes, the round trip of a
// full document, the refusals of the header, what a failed open leaves as
// it was, and the golden XML form.

#include "casefile_fixture.h"

#include "core/bill/part.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/timerecording.h"
#include "core/framework/appversion.h"
#include "core/framework/streaming.h"
#include "core/model/krdate.h"
#include "core/casefile/fileoptions.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/partywork.h"
#include "tests/support/taggedform.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QtEndian>

namespace {

using CaseFileSave = CaseFileOnDisk;

// fromHex reads two digits as one byte, so "1701" gives the bytes 17 and 01.
QByteArray Hex(const char* Text)
{
    return QByteArray::fromHex(Text);
}

// The same file with the header's version field (its last two bytes)
// changed, or with the program name replaced.
QByteArray WithVersion(QByteArray Bytes, int64_t Header, uint16_t Version)
{
    // The version is stored low byte first: 280 is 0x0118 and is written as 18 01. Bytes came by
    // value, so the caller's array keeps its own version.
    qToLittleEndian<uint16_t>(Version, Bytes.data() + Header - 2);
    return Bytes;
}

} // namespace

TEST_F(CaseFileSave, HeaderBytes)
{
    TFile File;
    ASSERT_TRUE(File.SaveFile(QStringLiteral("User Save"), -1, Path("a.krxd"), false));
    const QByteArray Bytes = ReadAll(Path("a.krxd"));
    // After the opening bytes each field is two bytes, a four-byte length with its low byte first,
    // and the contents: 0F000000 is 15, the length of "Karvell Pellord". The last field has two
    // bytes, 1701, which is 0x0117 or 279.
    const QByteArray Expected = Hex("FF0000010000" "00FF") + Hex("0000") + Hex("0F000000") + "Karvell Pellord" +
                                Hex("0000") + Hex("05000000") + "Final" + Hex("0000") + Hex("04000000") +
                                Hex("dac0d423") + Hex("0000") + Hex("09000000") + "User Save" + Hex("0001") +
                                Hex("02000000") + Hex("1701");
    EXPECT_EQ(Bytes.left(Expected.size()).toHex(' ').toStdString(), Expected.toHex(' ').toStdString());
    // The same number stands in the header as dac0d423, low byte first: 0x23d4c0da is 601145562.
    EXPECT_EQ(kr::AppFullVersion(), 601145562);
    // The body starts with the magic in wide text, the version and mode 2.
    const QByteArray Body = BodyOf(Bytes);
    // The 24 bytes are a count of 6 characters (4 bytes), the magic at two bytes a character (12),
    // the version 279 (4) and the mode (4). The length 12 is given outright because the literal
    // has zero bytes in it, at which the array would otherwise end.
    EXPECT_EQ(Body.left(24).toHex(' '),
              (Hex("06000000") + QByteArray("#\0%\0K\0R\0%\0#\0", 12) + Hex("17010000") + Hex("02000000")).toHex(' '));
    // The save also updates the document's own record of its file, with no load in between.
    EXPECT_EQ(File.DiskFileProperties()->Version(), 279);
    EXPECT_EQ(File.DiskFileProperties()->FileNameFull(), Path("a.krxd"));
}

TEST_F(CaseFileSave, SaveLoadSaveGivesTheSameBody)
{
    auto File = FullDocument();
    ASSERT_TRUE(File->SaveFile(QStringLiteral("User Save"), -1, Path("full.krxd"), false));
    // Bodies are compared and not whole files, so that the header plays no part in the result.
    const QByteArray First = BodyOf(ReadAll(Path("full.krxd")));

    auto Loaded = kr::LoadCaseFileDocument(Path("full.krxd"), false, false);
    ASSERT_TRUE(Loaded);
    // A load can succeed and still have shown a message, so silence is checked on its own.
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
    EXPECT_EQ(Loaded->ScratchPad(), File->ScratchPad());
    EXPECT_EQ(Loaded->DocsTag(), 1);
    // The pairs come back as one flat list, each text followed by its replacement.
    EXPECT_EQ(Loaded->RedactPresets(), QStringList({"Smith", "Mr X"}));
    EXPECT_EQ(Loaded->Solicitor()->Name(), "Smith & Co");
    EXPECT_EQ(BillOf(*Loaded)->Parts()->Count(), 4);
    ASSERT_TRUE(Loaded->SaveFile(QStringLiteral("User Save"), -1, Path("again.krxd"), false));
    const QByteArray Second = BodyOf(ReadAll(Path("again.krxd")));
    EXPECT_EQ(First.size(), Second.size());
    qsizetype At = 0;
    // Finds the first byte that differs, so a failure can show about 80 bytes around it in hex. If
    // one body is the beginning of the other, it stops at the end of the shorter one.
    while (At < First.size() && At < Second.size() && First[At] == Second[At])
        ++At;
    EXPECT_TRUE(First == Second) << "the bodies differ from byte " << At << ": "
                                 << First.mid(At - 40, 80).toHex(' ').toStdString() << " / "
                                 << Second.mid(At - 40, 80).toHex(' ').toStdString();
}

TEST_F(CaseFileSave, ARedactedFileKeepsNoPairs)
{
    // FullDocument puts the pair "Smith" and "Mr X" in, so the empty list after the load is due to
    // the redacted flag.
    auto File = FullDocument(4);
    // The pairs name what was blacked out, so they must not travel with a redacted file.
    File->SetRedacted(true);
    ASSERT_TRUE(File->SaveFile(QStringLiteral("User Save"), -1, Path("r.krxd"), false));
    auto Loaded = kr::LoadCaseFileDocument(Path("r.krxd"), false, false);
    ASSERT_TRUE(Loaded);
    EXPECT_TRUE(Loaded->Redacted());
    EXPECT_TRUE(Loaded->RedactPresets().isEmpty());
}

TEST_F(CaseFileSave, HeaderRefusalsAndQuestions)
{
    TFile File;
    ASSERT_TRUE(File.SaveFile(QStringLiteral("User Save"), -1, Path("good.krxd"), false));
    const QByteArray Good = ReadAll(Path("good.krxd"));
    const int64_t Header = HeaderSize();
    QByteArray Brevane = Good;
    // Both program names have 15 characters, so the length stored before the name still fits and
    // nothing after it moves.
    Brevane.replace("Karvell Pellord", "Karvell Brevane");
    // The name's length, 31, is also the first byte of a version-2 file.
    QByteArray KR2 = Hex("1F000000") + "Karvell 2 costs drafting system" + Hex("05000000") + "Final";
    for (int32_t V : {4, 1, 2, 0})
        KR2 += QByteArray(reinterpret_cast<const char*>(&V), 4);

    const QString NewerText = QStringLiteral(
        "The file you are trying to open was created with a newer version of Karvell and cannot be opened by this "
        "version. Please visit our web site where you can download the latest version.");
    const QString IntermediateText = QStringLiteral(
        "This file was saved by an intermediate development version (142) and is unlikely to load. Do you wish to "
        "proceed?");
    // The file opened, its contents did not read.
    const QString DamagedText = "Karvell could not read the contents of the file " + Path("test.krxd") +
                                ". This may be because the file is corrupt. If so you may have to revert to your "
                                "most recent backup.";
    // One row is one file and what opening it must do. Message and Question are the whole of what
    // the user may see, and an empty text means that nothing may appear.
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
        bool BudgetEdition;
        std::initializer_list<TPromptAnswer> Answers;
        bool Loads;
        QString Message;  // the one message, or empty
        QString Question; // the one question, or empty
    };
    // Adds the version as the last four bytes to a copy of KR2, so that rows with different
    // versions can share the same start.
    auto KR2Version = [&](int32_t V) {
        QByteArray B = KR2;
        B.append(reinterpret_cast<const char*>(&V), 4);
        return B;
    };
    // The version rows lie around the current 279: 280 and 65535 are refused as newer, while 143
    // and 142 are asked about first. The version-2 rows use 154 as too new, 115 as too old and 140
    // as a version that passes both checks and then finds no contents.
    const Case Cases[] = {
        {"current", Good, false, {}, true, {}, {}},
        {"280", WithVersion(Good, Header, 280), false, {}, false, NewerText, {}},
        {"65535", WithVersion(Good, Header, 65535), false, {}, false, NewerText, {}},
        {"143 no", WithVersion(Good, Header, 143), false, {TPromptAnswer::No}, false, {}, IntermediateText},
        // On Yes the body is read as one of that version (which this one is not).
        {"142 yes", WithVersion(Good, Header, 142), false, {TPromptAnswer::Yes}, false, DamagedText,
         IntermediateText},
        {"main file in budget edition", Good, true, {}, false,
         QStringLiteral("The file you are trying to open was not saved with Karvell Brevane and cannot be opened "
                        "by this version."),
         {}},
        {"budget file, cancel", Brevane, false, {TPromptAnswer::Cancel}, false, {},
         QStringLiteral("The file you are trying to open was saved with Karvell Brevane.\n\rIf you make any changes "
                        "you will not be able to re-open it again with Karvell Brevane.\n\rDo you want to proceed?")},
        {"truncated", Good.left(Good.size() - 5), false, {}, false, DamagedText, {}},
        {"header only", Good.left(Header), false, {}, false, DamagedText, {}},
        {"cut in the header", Good.left(Header - 3), false, {}, false, DamagedText, {}},
        {"not a case file", QByteArray("PK\x03\x04 some archive"), false, {}, false,
         "The file " + Path("test.krxd") + " does not appear to be a Karvell file and cannot be opened.", {}},
        {"version 2, too new", KR2Version(154), false, {}, false,
         QStringLiteral("Karvell cannot open this type of Karvell 2 file. Please see if there is an update "
                        "available from our web site."),
         {}},
        {"version 2, too old", KR2Version(115), false, {}, false,
         QStringLiteral("Sorry, this file is too old to convert. Please open and save it in a recent version of "
                        "Karvell 2, then try again."),
         {}},
        // A version-2 header with nothing after it.
        {"version 2", KR2Version(140), false, {}, false, QStringLiteral("Unexpected error loading Karvell 2 file."),
         {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each row writes the same name, because some of the expected messages have that path in
        // them.
        WriteAll(Path("test.krxd"), C.Bytes);
        App.SetBudgetEdition(C.BudgetEdition);
        Prompts.Messages.clear();
        Prompts.Questions.clear();
        // The answers must be in place before the load, which asks its question while it runs.
        Prompts.Script(C.Answers);
        auto Doc = kr::LoadCaseFileDocument(Path("test.krxd"), false, false);
        EXPECT_EQ(Doc != nullptr, C.Loads);
        // The lists are joined before they are compared, so a second message after the right one
        // fails the test too.
        EXPECT_EQ(Prompts.Messages.join(u'|').toStdString(), C.Message.toStdString());
        EXPECT_EQ(Prompts.Questions.join(u'|').toStdString(), C.Question.toStdString());
        // The edition belongs to the application object and would otherwise carry over to the
        // missing-file check after the loop. The checks above do not leave the loop early, so this
        // line is reached.
        App.SetBudgetEdition(false);
    }
    // A name that does not exist: false, and nothing said.
    Prompts.Messages.clear();
    EXPECT_EQ(kr::LoadCaseFileDocument(Path("missing.krxd"), false, false), nullptr);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(CaseFileSave, ExtraBytesAfterTheBodyAndTheMagicsCaseDoNotMatter)
{
    TFile File;
    File.SetScratchPad(QStringLiteral("kept"));
    ASSERT_TRUE(File.SaveFile(QStringLiteral("User Save"), -1, Path("x.krxd"), false));
    QByteArray Bytes = ReadAll(Path("x.krxd"));
    QByteArray Body = BodyOf(Bytes);
    // In wide text a character takes two bytes, so "KR" is four bytes with zeros among them and
    // needs its length given. The magic then reads "#%kr%#".
    Body.replace(QByteArray("K\0R\0", 4), QByteArray("k\0r\0", 4));
    // A Deflate stream marks its own end, so the reader can stop there and leave the bytes that
    // follow alone.
    Bytes = Bytes.left(HeaderSize()) + kr::DeflateRaw(Body) + "trailing bytes";
    WriteAll(Path("x.krxd"), Bytes);
    auto Loaded = kr::LoadCaseFileDocument(Path("x.krxd"), false, false);
    ASSERT_TRUE(Loaded);
    EXPECT_EQ(Loaded->ScratchPad(), "kept");
}

TEST_F(CaseFileSave, AFailedLoadLeavesTheOpenDocumentTableAndIdsAsTheyWere)
{
    // This document stays open throughout, and the enhancement table checked below is global, so a
    // failed load of another file could disturb it.
    auto Open = FullDocument(10);
    // The first save gives items without an enhancement entry theirs; the
    // second writes the document as it then stays.
    ASSERT_TRUE(Open->SaveFile(QStringLiteral("User Save"), -1, Path("open.krxd"), false));
    ASSERT_TRUE(Open->SaveFile(QStringLiteral("User Save"), -1, Path("open.krxd"), false));
    const QByteArray OpenBody = BodyOf(ReadAll(Path("open.krxd")));

    // Another file whose own enhancement table reads well and whose tree
    // then breaks off.
    auto Other = std::make_unique<TFile>();
    // The value differs from those in the open document, so entries left behind by the other file
    // would show in the table's text.
    BillOf(*Other)->EnhancementW()->SetActualValue(rcPreparation, Currency::FromRaw(990000));
    BillOf(*Other)->SaveEnhancement();
    ASSERT_TRUE(Other->SaveFile(QStringLiteral("User Save"), -1, Path("broken.krxd"), false));
    Other.reset();
    QByteArray Broken = ReadAll(Path("broken.krxd"));
    const QByteArray Body = BodyOf(Broken);
    // The body is cut by 40 bytes before it is compressed. The stream therefore inflates without
    // an error, and the load fails only while it reads the objects, after the table has been read.
    WriteAll(Path("broken.krxd"), Broken.left(HeaderSize()) + kr::DeflateRaw(Body.left(Body.size() - 40)));
    for (bool Truncated : {true, false}) {
        // The second pass has a file of three bytes, which breaks off in the header, so the load
        // fails at the start and not near the end.
        if (!Truncated)
            WriteAll(Path("broken.krxd"), QByteArray("\xFF\x00\x00", 3));
        // Both values are taken anew in each pass, because the save at the end of the first pass
        // lies between the two loads.
        const QString Table = TKRGlobal::EnhancementDbgStr();
        const uint32_t Id = App.CurrentID();
        EXPECT_EQ(kr::LoadCaseFileDocument(Path("broken.krxd"), false, false), nullptr);
        EXPECT_EQ(TKRGlobal::EnhancementDbgStr(), Table);
        EXPECT_EQ(App.CurrentID(), Id);
        // Saving the open document again and comparing its body covers what the table's text and
        // the id counter do not show.
        ASSERT_TRUE(Open->SaveFile(QStringLiteral("User Save"), -1, Path("open.krxd"), false));
        EXPECT_TRUE(BodyOf(ReadAll(Path("open.krxd"))) == OpenBody) << "the open document changed";
    }
}

TEST_F(CaseFileSave, RefusedNames)
{
    TFile File;
    // The ending is refused in small, capital and mixed letters, and before a file is made under
    // that name.
    for (const char* Name : {"a.xml", "b.XML", "c.Xml"}) {
        Prompts.Messages.clear();
        EXPECT_FALSE(File.SaveFile(QStringLiteral("User Save"), -1, Path(QString::fromLatin1(Name)), false));
        EXPECT_EQ(Prompts.Messages, QStringList{"You cannot save a file with the filetype \".xml\""});
        EXPECT_FALSE(QFile::exists(Path(QString::fromLatin1(Name))));
    }
}

TEST_F(CaseFileSave, GoldenXml)
{
    // The counter is set before the document is built, so its objects get the same ids in each
    // run.
    App.SetCurrentID(1000);
    TFile File;
    File.SetFilename(Path("golden.krxd"));
    // The pound sign, the ampersand and the angle brackets are there because XML must encode or
    // escape them.
    File.SetScratchPad(QStringLiteral("Costs \u00a3 & <notes>"));
    File.Solicitor()->SetName(QStringLiteral("Smith & Co"));
    File.AddRedactStringPair(QStringLiteral("Smith"), QStringLiteral("Mr X"));
    const QByteArray Written = File.XMLFileBytes(QStringLiteral("User Saved as XML"));
    const QString Golden = qEnvironmentVariable("KARVELL_TEST_DATA_DIR") + QStringLiteral("/golden/casefile.xml");
    // With this variable set the golden file is written first and then compared with what was just
    // written, so such a run renews the file and tests nothing.
    if (qEnvironmentVariableIsSet("KARVELL_UPDATE_GOLDEN"))
        WriteAll(Golden, Written);
    // Creation dates are the clock's; everything else is fixed.
    const auto Masked = [](const QByteArray& Bytes) {
        // Latin-1 turns each byte into one character, so no bytes are lost or merged before the
        // comparison. Both sides are masked in the same way.
        return QString::fromLatin1(Bytes)
            .replace(QRegularExpression(QStringLiteral("<CreationDate>[^<]*</CreationDate>")), QStringLiteral("<CreationDate/>"))
            .toStdString();
    };
    EXPECT_EQ(Masked(Written), Masked(ReadAll(Golden)));
}

TEST_F(CaseFileSave, TextsOfTheDocument)
{
    TFile File;
    File.SetFilename(QStringLiteral("/cases/a\\b{c}\u00e9.krxd"));
    EXPECT_EQ(File.RTFFileName(), QStringLiteral("/cases/a\\'5cb\\'7bc\\'7d\\u233?.krxd"));

    EXPECT_TRUE(File.DocsTagStr().isEmpty());
    struct Case
    {
        TDocsTagType Type;
        const char* Phrase;
        const char* Tag;
    };
    // 28 is 26 + 2, so in letters it is "ab", and in Roman numerals it is XXVIII. In the phrase ^1
    // stands for the tag; ^2 has no value to stand for and gives the text about a missing
    // argument.
    for (const Case& C : {Case{dttAlphaLower, " (^1)", " (ab)"}, Case{dttRomanUpper, "[^1]", "[XXVIII]"},
                          Case{dttNumeric, "^2 ^1", "<argument not present> 28"}}) {
        // Sets the counter back to 0, so that 27 calls bring each case to the same point and the
        // checked call gives tag 28.
        File.Clear();
        for (int i = 0; i < 27; ++i)
            File.NextDocsTag();
        FileHub.SetDocsTagType(C.Type);
        FileHub.SetDocsTagPhrase(QString::fromLatin1(C.Phrase));
        EXPECT_EQ(File.NextDocsTag(), QString::fromLatin1(C.Tag));
        EXPECT_EQ(File.DocsTag(), 28);
        // This form is the plain number in brackets, whatever type and phrase are set.
        EXPECT_EQ(File.DocsTagStr(), "(28)");
    }

    // Spaces around a text are dropped and case is ignored when looking for an existing pair. So
    // "SMITH" replaces "Smith" with its new partner, and a text of spaces adds nothing.
    File.AddRedactStringPair(QStringLiteral(" Smith "), QStringLiteral("Mr X"));
    File.AddRedactStringPair(QStringLiteral("SMITH"), QStringLiteral("Mr Y"));
    File.AddRedactStringPair(QStringLiteral("  "), QStringLiteral("nothing"));
    EXPECT_EQ(File.RedactPresets(), QStringList({"SMITH", "Mr Y"}));
}

namespace {

// The head of an assessment item in files before ids and dates were kept:
// tag, notes, draw-attention flag, assessor notes and objections.
void OldAssessmentHead(kr::ByteStream& S)
{
    // The document itself, the solicitor's firm and the last date each begin with this head.
    TagInt(S, 0);
    TagEmptyList(S, dtNotes);
    TagBool(S, false);
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
}

// A whole file of the older tagged generation (versions 4 to 7): the body
// follows the header uncompressed below version 5, inside the Deflate
// stream from version 5.
QByteArray OldCaseFile(int Version)
{
    // The values are written in the order the load reads them, so one too many or too few would
    // shift all that follow.
    kr::ByteStream S;
    OldAssessmentHead(S);
    TagInt(S, -1); // display index
    TagInt(S, 12); // document tag
    TagText(S, QStringLiteral("Old pad"));
    TagEmptyList(S, dtNotes);
    // The list of bills is empty on purpose: the load has to supply a bill itself.
    TagEmptyList(S, dtBills);
    WriteTag(S, 0, 0); // file options
    TagInt(S, dttNumeric);
    WriteTag(S, 0, 0); // solicitor firm
    OldAssessmentHead(S);
    // Of the 13 texts the fourth, index 3, is the firm's name, which the test reads back as "Old &
    // Co".
    for (int i = 0; i < 13; ++i)
        TagText(S, i == 3 ? QStringLiteral("Old & Co") : QString());
    TagInt(S, 0);
    TagText(S, QString());
    // Each version adds its block at the end, so a version 4 file stops before this one and a
    // version 7 file has both.
    if (Version >= 5) {
        WriteTag(S, 0, 0); // time recording
        TagBool(S, true);
        TagInt(S, 10);
        TagInt(S, 6);
        WriteTag(S, 0, 0);
        WriteTaggedByte(dtTimeRec, S, 0);
        TagInt(S, 0);
    }
    if (Version >= 7) {
        WriteTag(S, 0, 0); // last date
        OldAssessmentHead(S);
        TagDate(S, 44000);
        TagText(S, QString());
    }
    // The header has its own stream because it stays uncompressed in each version, while the body
    // may not.
    kr::ByteStream H;
    H.WriteByte(0xFF);
    // In this generation the version is a single byte near the start and not a two-byte field at
    // the end of the header.
    WriteTaggedByte(static_cast<uint8_t>(Version), H, 0);
    WriteShortStringChunks(QStringLiteral("Karvell Pellord"), H, 0, true);
    WriteShortStringChunks(QStringLiteral("Final"), H, 0, true);
    WriteTaggedInt32(300000000, H, 0);
    WriteShortStringChunks(QStringLiteral("User Save"), H, 0, true);
    return H.Data() + (Version < 5 ? S.Data() : kr::DeflateRaw(S.Data()));
}

} // namespace

TEST_F(CaseFileSave, OlderTaggedFilesLoad)
{
    // Version 4 is the uncompressed form without the added blocks; version 7 is compressed and has
    // both, so the two ends of the range are covered.
    for (int Version : {4, 7}) {
        SCOPED_TRACE(Version);
        WriteAll(Path("old.krxd"), OldCaseFile(Version));
        auto Loaded = kr::LoadCaseFileDocument(Path("old.krxd"), false, false);
        ASSERT_TRUE(Loaded) << Prompts.Messages.join(u'|').toStdString();
        EXPECT_EQ(Loaded->DocsTag(), 12);
        EXPECT_EQ(Loaded->ScratchPad(), "Old pad");
        EXPECT_EQ(Loaded->FileOptions()->DocsTagType(), dttNumeric);
        EXPECT_EQ(Loaded->Solicitor()->Name(), "Old & Co");
        // The loaded document keeps the version its file had; only a save brings it up to the
        // current one.
        EXPECT_EQ(Loaded->DiskFileProperties()->Version(), Version);
        // No bill in the file: a new empty one.
        EXPECT_EQ(Loaded->Bills()->Count(), 1);
        // Version 4 has no last-date block, so its list must be empty, while the date written for
        // version 7 must be there.
        EXPECT_EQ(Loaded->LastDate()->Count() > 0, Version >= 7);
        // Saved again, it is a file of the current version.
        ASSERT_TRUE(Loaded->SaveFile(QStringLiteral("User Save"), -1, Path("old.krxd"), false));
        // This load reads the rewritten file in the current layout, which shows that what came
        // from the old layout went through the save.
        auto Again = kr::LoadCaseFileDocument(Path("old.krxd"), false, false);
        ASSERT_TRUE(Again);
        EXPECT_EQ(Again->DiskFileProperties()->Version(), 279);
        EXPECT_EQ(Again->ScratchPad(), "Old pad");
    }
}

// Object ids are stored: a save, verified or not, hands out none, and the
// loaded document carries the same ones (the bodies being equal says so for
// every object; the parts show it directly).
TEST_F(CaseFileSave, ASaveHandsOutNoIdsAndALoadKeepsThem)
{
    auto File = FullDocument(20);
    TBill* Bill = BillOf(*File);
    const uint32_t Counter = Karvell->CurrentID();
    for (const char* Name : {"plain.krxd", "verified.krxd"}) {
        // The second name begins with "v" and turns verification on, so one loop covers a plain
        // and a verified save.
        FileHub.SetVerifySavedFiles(Name[0] == 'v');
        ASSERT_TRUE(File->SaveFile(QStringLiteral("User Save"), -1, Path(QString::fromLatin1(Name)), false));
        EXPECT_EQ(Karvell->CurrentID(), Counter) << Name;
    }
    auto Loaded = kr::LoadCaseFileDocument(Path("plain.krxd"), false, false);
    ASSERT_TRUE(Loaded);
    TBill* Read = BillOf(*Loaded);
    EXPECT_EQ(Read->krID(), Bill->krID());
    ASSERT_EQ(Read->Parts()->Count(), Bill->Parts()->Count());
    // The parts are compared by position, so a change in their order would fail here as well.
    for (int i = 0; i < Read->Parts()->Count(); ++i)
        EXPECT_EQ(static_cast<TkrObj*>(Read->Parts()->ItemAt(i))->krID(),
                  static_cast<TkrObj*>(Bill->Parts()->ItemAt(i))->krID())
            << "part " << i;
    // New objects never take an id the file holds.
    EXPECT_GE(Karvell->CurrentID(), Counter);
}

TEST_F(CaseFileSave, TheFirstSaveOfANewDocumentKeepsEveryEnhancement)
{
    // Items whose enhancement was never read have no table entry yet; the
    // first save must not lose the ones that were set.
    auto File = FullDocument(20);
    ASSERT_TRUE(File->SaveFile(QStringLiteral("User Save"), -1, Path("first.krxd"), false));
    const QByteArray First = BodyOf(ReadAll(Path("first.krxd")));
    TBill* Bill = BillOf(*File);
    auto Loaded = kr::LoadCaseFileDocument(Path("first.krxd"), false, false);
    ASSERT_TRUE(Loaded);
    TBill* Read = BillOf(*Loaded);
    // The enhancements are compared through their text, first for the bill and then for each part,
    // since both kinds were set in the document.
    EXPECT_EQ(Read->EnhancementR()->SingleEnhStr(), Bill->EnhancementR()->SingleEnhStr());
    ASSERT_EQ(Read->Parts()->Count(), Bill->Parts()->Count());
    for (int i = 0; i < Read->Parts()->Count(); ++i)
        EXPECT_EQ(static_cast<TPart*>(Read->Parts()->ItemAt(i))->EnhancementR()->SingleEnhStr(),
                  static_cast<TPart*>(Bill->Parts()->ItemAt(i))->EnhancementR()->SingleEnhStr())
            << "part " << i;
    // A second save of the same document writes the same body.
    ASSERT_TRUE(File->SaveFile(QStringLiteral("User Save"), -1, Path("second.krxd"), false));
    // If the first save had added entries that it did not write, the second body would differ from
    // the first.
    EXPECT_TRUE(BodyOf(ReadAll(Path("second.krxd"))) == First) << "the first save changed the document";
}

TEST_F(CaseFileSave, ALargeGeneratedFileSavesLoadsAndSavesTheSameBody)
{
    // With 100000 items the body is large enough to be compressed in many steps and not in one.
    auto File = kr::bench::MakeBigCaseFile(100000);
    ASSERT_TRUE(File->SaveFile(QStringLiteral("User Save"), -1, Path("big.krxd"), false));
    const QByteArray Saved = ReadAll(Path("big.krxd"));
    const QByteArray First = BodyOf(Saved);
    // Compressed as it was written, the body is still the one Deflate of
    // the whole of it.
    EXPECT_TRUE(Saved.mid(HeaderSize()) == kr::DeflateRaw(First)) << "the compressed bytes changed";
    auto Loaded = kr::LoadCaseFileDocument(Path("big.krxd"), false, false);
    ASSERT_TRUE(Loaded);
    // The first document is destroyed before the second save, so the loaded one cannot lean on
    // anything that belonged to it.
    File.reset();
    ASSERT_TRUE(Loaded->SaveFile(QStringLiteral("User Save"), -1, Path("big2.krxd"), false));
    const QByteArray Second = BodyOf(ReadAll(Path("big2.krxd")));
    qsizetype At = 0;
    // Runs to the first byte that differs, so the failure names a position and does not print two
    // very large bodies.
    while (At < First.size() && At < Second.size() && First[At] == Second[At])
        ++At;
    EXPECT_TRUE(First == Second) << "the bodies differ from byte " << At << " of " << First.size();
}

// An item read from the file keeps the phase and task it was saved with,
// not those its step would give a new one; a new item added after the load
// still takes its step's.
TEST_F(CaseFileSave, ReadItemsKeepTheirPhaseAndNewOnesTakeTheirStepsDefaults)
{
    auto File = FullDocument(400);
    // Takes the document as an argument, so the same index finds the matching step in the saved
    // and in the loaded one.
    const auto StepOf = [](const TFile& Of, int Index) {
        return static_cast<TProceduralStep*>(
            static_cast<TPart*>(BillOf(Of)->Parts()->ItemAt(0))->ProceduralSteps()->ItemAt(Index));
    };
    int Index = 0;
    // Skips steps without attendances. The first part must have at least one step with some, as
    // the loop has no other end.
    while (StepOf(*File, Index)->Attendances()->Count() == 0)
        ++Index;
    TProceduralStep* Step = StepOf(*File, Index);
    Step->SetActualPhase(7);
    Step->SetTaskCode(QStringLiteral("JI10"));
    TAttendance* Own = Step->Attendances()->Attendance(0);
    // Set after the step's values, so that the item ends with its own: phase 3 against the step's
    // 7, and no task code against JI10.
    Own->SetActualPhase(3);
    Own->SetTaskCode(QString());
    ASSERT_TRUE(File->SaveFile(QStringLiteral("User Save"), -1, Path("phases.krxd"), false));

    auto Loaded = kr::LoadCaseFileDocument(Path("phases.krxd"), false, false);
    ASSERT_TRUE(Loaded);
    TProceduralStep* Read = StepOf(*Loaded, Index);
    EXPECT_EQ(Read->ActualPhase(), 7);
    EXPECT_EQ(Read->Attendances()->Attendance(0)->ActualPhase(), 3);
    // An empty code is a stored value too and must not be filled in from the step.
    EXPECT_EQ(Read->Attendances()->Attendance(0)->TaskCode(), QString());
    // The new item must get 7 and JI10, so the step's defaults still work after a load and are
    // left out only for items being read.
    auto* Added = static_cast<TAttendance*>(Read->Attendances()->Add(nullptr, -1));
    EXPECT_EQ(Added->ActualPhase(), 7);
    EXPECT_EQ(Added->TaskCode(), QStringLiteral("JI10"));
}

// A party's attendance read from the file keeps its stored activity, not
// the one its list gives an attendance added to it.
TEST_F(CaseFileSave, ReadPartyAttendancesKeepTheirActivity)
{
    auto File = FullDocument(400);
    // Finds the same party's work in either document: the first entry in the first part.
    const auto WorkOf = [](const TFile& Of) {
        return static_cast<TPartyWork*>(
            static_cast<TPart*>(BillOf(Of)->Parts()->ItemAt(0))->PartyWork()->ItemAt(0));
    };
    TPartyWork* Work = WorkOf(*File);
    ASSERT_GT(Work->Attendances()->Count(), 0);
    TAttendance* Own = Work->Attendances()->Attendance(0);
    Own->SetLAActivity(QStringLiteral("Routine Telephone Call"));
    // The value is read back after it is set, so the comparison holds whatever form the setter
    // keeps. The code is compared as well.
    const QString Stored = Own->LAActivity();
    const QString Code = Own->Code();
    ASSERT_FALSE(Stored.isEmpty());
    ASSERT_TRUE(File->SaveFile(QStringLiteral("User Save"), -1, Path("activity.krxd"), false));

    auto Loaded = kr::LoadCaseFileDocument(Path("activity.krxd"), false, false);
    ASSERT_TRUE(Loaded);
    const TAttendance* Read = WorkOf(*Loaded)->Attendances()->Attendance(0);
    // If the list gave its own activity to items being read, the stored one would be overwritten
    // here.
    EXPECT_EQ(Read->LAActivity(), Stored);
    EXPECT_EQ(Read->Code(), Code);
}
