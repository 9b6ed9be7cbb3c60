// The LibreOffice converter against stand-in programs: arguments go over as
// a list with a private profile whose URL survives any temporary folder,
// failures, time-outs and cancels come back as messages and leave no
// process and no damaged file behind, and a missing program says so.
#include "writers/officeconverter.h"

#include "core/framework/busymessage.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/recordingbusymessage.h"
#include "tests/support/tempfolderscope.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

QByteArray ReadAll(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
}

// The state letter and process group of a process ("" when there is none).
struct TProcStat
{
    QByteArray State;
    qint64 Group = 0;
};

TProcStat ProcStat(const QString& Pid)
{
    // "pid (name) state ppid pgrp ...": the name may hold blanks and brackets.
    const QByteArray Stat = ReadAll(QStringLiteral("/proc/") + Pid + QStringLiteral("/stat"));
    const qsizetype Close = Stat.lastIndexOf(')');
    if (Stat == "<none>" || Close < 0)
        return {};
    const QList<QByteArray> Fields = Stat.mid(Close + 2).split(' ');
    if (Fields.size() < 3)
        return {};
    return {Fields[0], Fields[2].toLongLong()};
}

// Whether a process is alive: it exists and is not a zombie waiting to be
// reaped.
bool Alive(const TProcStat& Stat) { return !Stat.State.isEmpty() && Stat.State != "Z" && Stat.State != "X"; }

// Whether any live process is in the process group Group.
bool GroupAlive(qint64 Group)
{
    const QStringList Pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& Pid : Pids) {
        bool Number = false;
        Pid.toLongLong(&Number);
        if (!Number)
            continue;
        const TProcStat Stat = ProcStat(Pid);
        if (Alive(Stat) && Stat.Group == Group)
            return true;
    }
    return false;
}


class OfficeConverter : public ::testing::Test
{
protected:
    // A stand-in for soffice: a shell script with the given body.
    QString Program(const QByteArray& Body, const QByteArray& Shell = "/bin/sh")
    {
        const QString Path = Dir.filePath(QStringLiteral("soffice"));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("#!" + Shell + "\n" + Body);
        File.close();
        File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return Path;
    }
    QString Input()
    {
        const QString Path = Dir.filePath(QStringLiteral("a b; $(touch hacked).rtf"));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("{\\rtf1 x}");
        return Path;
    }
    QTemporaryDir Dir;
    kr::TOfficeConverter Converter;
};

TEST_F(OfficeConverter, GivesTheProfileAsAnEncodedURLInAnyTemporaryFolder)
{
    // A temporary folder as a user's may be named: a blank and a letter
    // outside ASCII. LibreOffice waits for ever on such a URL unencoded.
    const QString Temp = Dir.filePath(QStringLiteral("kv test \u00e9"));
    ASSERT_TRUE(QDir().mkpath(Temp));
    const TTempFolderScope TempFolder(Temp);

    // Records the URL, and makes its PDF only when the URL, decoded, names
    // the profile that was written.
    Converter.SetProgram(Program(
        "printf '%s' \"$1\" > \"$(dirname \"$0\")/url.txt\"\n"
        "p=\"${1#-env:UserInstallation=file://}\"; printf -v d '%b' \"${p//%/\\\\x}\"\n"
        "[ -f \"$d/user/registrymodifications.xcu\" ] || exit 3\n"
        "touch \"$TMPDIR/lu-left-behind.tmp\" || exit 4\n"
        "out=''; prev=''; for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=\"$a\"; prev=\"$a\"; done\n"
        "for a in \"$@\"; do last=\"$a\"; done\n"
        "printf 'PDF' > \"$out/$(basename \"$last\" .rtf).pdf\"\n",
        "/bin/bash"));
    const QString Output = Dir.filePath(QStringLiteral("out.pdf"));
    const kr::TOfficeConverter::TResult Result = Converter.ToPDF(Input(), Output);
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    EXPECT_EQ(ReadAll(Output), QByteArray("PDF"));

    const QString Url = QString::fromUtf8(ReadAll(Dir.filePath(QStringLiteral("url.txt"))))
                            .mid(QStringLiteral("-env:UserInstallation=").size());
    EXPECT_TRUE(Url.startsWith(QStringLiteral("file:///"))) << Url.toStdString();
    EXPECT_FALSE(Url.contains(u' ')) << Url.toStdString();
    EXPECT_TRUE(Url.contains(QStringLiteral("kv%20test%20%C3%A9/"))) << Url.toStdString();
    const QString Profile = QUrl(Url).toLocalFile();
    EXPECT_TRUE(Profile.startsWith(Temp + u'/')) << Profile.toStdString();
    EXPECT_TRUE(Profile.endsWith(QStringLiteral("/profile"))) << Profile.toStdString();
    // The private folders go with the run, and so does what the program
    // leaves in its temporary folder.
    EXPECT_EQ(QDir(Temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(OfficeConverter, ATimeOutOrACancelEndsEveryProcessTheProgramStarted)
{
    struct Case
    {
        const char* Name;
        bool Cancel;
    };
    const Case Cases[] = {{"the program never answers", false}, {"the user cancels", true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Leaves a child of its own running and waits for ever; tells the
        // test its process group and its child.
        const QString Group = Dir.filePath(QStringLiteral("group.txt"));
        const QString Child = Dir.filePath(QStringLiteral("child.txt"));
        QFile::remove(Group);
        QFile::remove(Child);
        Converter.SetProgram(Program("d=\"$(dirname \"$0\")\"\n"
                                     "sleep 600 &\n"
                                     "echo $! > \"$d/child.tmp\"; mv \"$d/child.tmp\" \"$d/child.txt\"\n"
                                     "cut -d' ' -f5 /proc/$$/stat > \"$d/group.tmp\"; mv \"$d/group.tmp\" \"$d/group.txt\"\n"
                                     "while :; do sleep 600; done\n"));
        Converter.SetTimeout(C.Cancel ? 600000 : 300);
        const QString Output = Dir.filePath(QStringLiteral("bill.pdf"));
        ASSERT_TRUE(kr::DurableReplace(Output, "old PDF"));

        // At the first look, waits until the program is under way; then
        // cancels, or lets the time run out.
        TRecordingBusyMessage Busy;
        bool Started = false;
        Busy.OnWait = [&] {
            if (!Started)
                Started = QTest::qWaitFor([&] { return QFile::exists(Group) && QFile::exists(Child); }, 20000);
            return !C.Cancel;
        };
        const kr::TOfficeConverter::TResult Result = Converter.ToPDF(Input(), Output);
        EXPECT_FALSE(Result.Ok);
        EXPECT_EQ(Result.Cancelled, C.Cancel);
        EXPECT_TRUE(Result.Error.contains(C.Cancel ? QStringLiteral("cancelled") : QStringLiteral("did not finish")))
            << Result.Error.toStdString();
        ASSERT_TRUE(Started) << "the stand-in program did not start";
        EXPECT_EQ(Busy.WaitsBegun, 1);
        EXPECT_EQ(Busy.WaitsEnded, 1);
        EXPECT_GE(Busy.WaitLooks, 1);

        const qint64 Pgid = ReadAll(Group).trimmed().toLongLong();
        const QString ChildPid = QString::fromLatin1(ReadAll(Child).trimmed());
        ASSERT_GT(Pgid, 1);
        // Its own group, not the test's.
        EXPECT_NE(Pgid, qint64(::getpgrp()));
        // Killed processes are reaped by whoever adopts them; wait for that.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !GroupAlive(Pgid); }, 20000));
        EXPECT_FALSE(Alive(ProcStat(ChildPid)));
        EXPECT_EQ(ReadAll(Output), QByteArray("old PDF"));
        EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("bill_&TMP.pdf"))));
    }
}

TEST_F(OfficeConverter, AFailedConversionOrReplaceKeepsTheOldFileWhole)
{
    struct Case
    {
        const char* Name;
        QByteArray Body; // of the stand-in program
        int FaultAt;     // the file-system call that fails (0: none)
        bool Xls;        // a workbook made as XLS, else a PDF
        bool Replaced;
    };
    // Makes the file it was asked for, its extension the filter's first word.
    const QByteArray Makes =
        "out=''; to=''; prev=''; for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=\"$a\";"
        " [ \"$prev\" = --convert-to ] && to=\"${a%%:*}\"; prev=\"$a\"; done\n"
        "for a in \"$@\"; do last=\"$a\"; done\n"
        "printf 'new' > \"$out/$(basename \"$last\" .rtf).$to\"\n";
    const Case Cases[] = {
        {"PDF replaced", Makes, 0, false, true},
        {"XLS replaced", Makes, 0, true, true},
        {"the program fails", "echo 'Error: source file could not be loaded'\nexit 1\n", 0, false, false},
        {"half a PDF, then the program fails", Makes + "exit 1\n", 0, false, false},
        {"writing the new PDF fails", Makes, 1, false, false},
        {"flushing the new PDF fails", Makes, 2, false, false},
        {"renaming the PDF over the old one fails", Makes, 3, false, false},
        {"renaming the XLS over the old one fails", Makes, 3, true, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Converter.SetProgram(Program(C.Body));
        const QString Output = Dir.filePath(C.Xls ? QStringLiteral("bill.xls") : QStringLiteral("bill.pdf"));
        ASSERT_TRUE(kr::DurableReplace(Output, "old"));
        std::unique_ptr<TFaultyFiles> Faults;
        if (C.FaultAt > 0)
            Faults = std::make_unique<TFaultyFiles>(C.FaultAt);
        const kr::TOfficeConverter::TResult Result =
            C.Xls ? Converter.ToXLS(Input(), Output) : Converter.ToPDF(Input(), Output);
        Faults.reset();
        EXPECT_EQ(Result.Ok, C.Replaced) << Result.Error.toStdString();
        EXPECT_EQ(ReadAll(Output), C.Replaced ? QByteArray("new") : QByteArray("old"));
        EXPECT_FALSE(QFile::exists(kr::MarkedFileName(Output, u"_&TMP")));
        if (C.FaultAt > 0)
            EXPECT_TRUE(Result.Error.contains(QStringLiteral("could not be written"))) << Result.Error.toStdString();
    }
}

TEST_F(OfficeConverter, PassesArgumentsAsAListWithAPrivateProfile)
{
    // Records its arguments one per line and makes the output it was asked for.
    Converter.SetProgram(Program(
        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n"
        "out=''; prev=''; for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=\"$a\"; prev=\"$a\"; done\n"
        "for a in \"$@\"; do last=\"$a\"; done\n"
        "base=$(basename \"$last\" .rtf)\n"
        "profile=$(printf '%s' \"$1\" | sed 's|^-env:UserInstallation=file://||')\n"
        "cp \"$profile/user/registrymodifications.xcu\" \"$(dirname \"$0\")/profile.xcu\"\n"
        "printf 'PDF' > \"$out/$base.pdf\"\n"));
    Converter.SetForceRecalculation(true);
    const QString Output = Dir.filePath(QStringLiteral("out.pdf"));
    const kr::TOfficeConverter::TResult Result = Converter.ToPDF(Input(), Output);
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();

    QFile Args(Dir.filePath(QStringLiteral("args.txt")));
    ASSERT_TRUE(Args.open(QIODevice::ReadOnly));
    const QStringList Lines = QString::fromUtf8(Args.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(Lines.size(), 6);
    EXPECT_TRUE(Lines.first().startsWith(QStringLiteral("-env:UserInstallation=file:///")));
    EXPECT_TRUE(Lines.contains(QStringLiteral("--headless")));
    EXPECT_EQ(Lines.at(Lines.indexOf(QStringLiteral("--convert-to")) + 1), QStringLiteral("pdf"));
    EXPECT_EQ(Lines.last(), Input()); // one argument, however odd the name
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("hacked"))));

    QFile Out(Output);
    ASSERT_TRUE(Out.open(QIODevice::ReadOnly));
    EXPECT_EQ(Out.readAll(), QByteArray("PDF"));
    QFile Profile(Dir.filePath(QStringLiteral("profile.xcu")));
    ASSERT_TRUE(Profile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Profile.readAll().contains("<prop oor:name=\"OOXMLRecalcMode\" oor:op=\"fuse\"><value>0</value>"));
}

TEST_F(OfficeConverter, ReportsFailuresTimeOutsAndAMissingProgram)
{
    Converter.SetProgram(Program("echo 'Error: source file could not be loaded'\nexit 1\n"));
    kr::TOfficeConverter::TResult Result = Converter.ToPDF(Input(), Dir.filePath(QStringLiteral("x.pdf")));
    EXPECT_FALSE(Result.Ok);
    EXPECT_TRUE(Result.Error.contains(QStringLiteral("source file could not be loaded"))) << Result.Error.toStdString();
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("x.pdf"))));

    // Exits cleanly but makes nothing.
    Converter.SetProgram(Program("exit 0\n"));
    EXPECT_FALSE(Converter.ToPDF(Input(), Dir.filePath(QStringLiteral("x.pdf"))).Ok);

    Converter.SetProgram(Program("exec sleep 30\n"));
    Converter.SetTimeout(300);
    Result = Converter.ToPDF(Input(), Dir.filePath(QStringLiteral("x.pdf")));
    EXPECT_FALSE(Result.Ok);
    EXPECT_TRUE(Result.Error.contains(QStringLiteral("did not finish"))) << Result.Error.toStdString();

    Converter.SetProgram(Dir.filePath(QStringLiteral("nowhere/soffice")));
    EXPECT_FALSE(Converter.IsAvailable());
    Result = Converter.ToPDF(Input(), Dir.filePath(QStringLiteral("x.pdf")));
    EXPECT_FALSE(Result.Ok);
    EXPECT_EQ(Result.Error, kr::TOfficeConverter::NotInstalledMessage());
}

// The time allowed follows the documents: a base for each, and a share for
// every megabyte, so a large bill is not refused for its size while a
// program that hangs is still ended.
TEST_F(OfficeConverter, TheTimeAllowedGrowsWithTheDocuments)
{
    Converter.SetTimeout(1000);
    Converter.SetTimeoutPerMegabyte(2000);
    const struct
    {
        qint64 Bytes;
        qsizetype Count;
        qint64 Limit;
    } Cases[] = {{0, 1, 1000}, {0, 0, 1000}, {1 << 20, 1, 3000}, {10 << 20, 3, 23000}, {-5, 1, 1000}};
    for (const auto& C : Cases)
        EXPECT_EQ(Converter.TimeLimit(C.Bytes, C.Count), C.Limit) << C.Bytes << " " << C.Count;
    // No size overflows the limit into the past.
    EXPECT_GT(Converter.TimeLimit(std::numeric_limits<qint64>::max(), 1), 1000);
    EXPECT_EQ(kr::TOfficeConverter().TimeoutPerMegabyte(), 60000);

    // A megabyte's document converts in more time than a small one is
    // given, and within what its size adds.
    Converter.SetTimeout(200);
    Converter.SetTimeoutPerMegabyte(60000);
    Converter.SetProgram(Program("sleep 1\n"
                                 "out=''; prev=''; for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=\"$a\"; prev=\"$a\"; done\n"
                                 "for a in \"$@\"; do last=\"$a\"; done\n"
                                 "printf 'PDF' > \"$out/$(basename \"$last\" .rtf).pdf\"\n"));
    const QString Big = Dir.filePath(QStringLiteral("big.rtf"));
    ASSERT_TRUE(kr::DurableReplace(Big, "{\\rtf1 " + QByteArray(1 << 20, 'x') + "}"));
    const kr::TOfficeConverter::TResult Result = Converter.ToPDF(Big, Dir.filePath(QStringLiteral("big.pdf")));
    EXPECT_TRUE(Result.Ok) << Result.Error.toStdString();
    EXPECT_EQ(ReadAll(Dir.filePath(QStringLiteral("big.pdf"))), QByteArray("PDF"));
}

TEST_F(OfficeConverter, ConvertsManyDocumentsInOneStart)
{
    // Counts its starts and makes a PDF for each document but one named "lost".
    Converter.SetProgram(Program(
        "echo start >> \"$(dirname \"$0\")/starts.txt\"\n"
        "out=''; prev=''; for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=\"$a\"; prev=\"$a\"; done\n"
        "for a in \"$@\"; do case \"$a\" in *.rtf) b=$(basename \"$a\" .rtf);"
        " [ \"$b\" = lost ] || printf '%s' \"$b\" > \"$out/$b.pdf\";; esac; done\n"));
    auto Make = [&](const QString& Name) {
        QDir().mkpath(QFileInfo(Dir.filePath(Name)).path());
        QFile File(Dir.filePath(Name));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("{\\rtf1 x}");
        return Dir.filePath(Name);
    };
    const QString Out = Dir.filePath(QStringLiteral("pdfs"));
    const QStringList Inputs{Make(QStringLiteral("one.rtf")), Make(QStringLiteral("two words.rtf")), Input()};
    kr::TOfficeConverter::TResult Result = Converter.ConvertAll(Inputs, Out, QStringLiteral("pdf"));
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    for (const char* Name : {"one", "two words", "a b; $(touch hacked)"}) {
        QFile Pdf(Out + u'/' + QString::fromUtf8(Name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(Pdf.open(QIODevice::ReadOnly)) << Name;
        EXPECT_EQ(Pdf.readAll(), QByteArray(Name));
    }
    QFile Starts(Dir.filePath(QStringLiteral("starts.txt")));
    ASSERT_TRUE(Starts.open(QIODevice::ReadOnly));
    EXPECT_EQ(Starts.readAll(), QByteArray("start\n"));
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("hacked"))));

    // A document left unconverted replaces none of the others; two inputs
    // that would make one output are refused.
    ASSERT_TRUE(kr::DurableReplace(Out + QStringLiteral("/one.pdf"), "old"));
    Result = Converter.ConvertAll({Inputs[0], Make(QStringLiteral("lost.rtf"))}, Out, QStringLiteral("pdf"));
    EXPECT_FALSE(Result.Ok);
    EXPECT_TRUE(Result.Error.contains(QStringLiteral("lost.rtf"))) << Result.Error.toStdString();
    EXPECT_EQ(ReadAll(Out + QStringLiteral("/one.pdf")), QByteArray("old"));
    Result = Converter.ConvertAll({Inputs[0], Make(QStringLiteral("sub/one.rtf"))}, Out, QStringLiteral("pdf"));
    EXPECT_FALSE(Result.Ok);
    EXPECT_TRUE(Result.Error.contains(QStringLiteral("\"one\""))) << Result.Error.toStdString();
}

} // namespace
