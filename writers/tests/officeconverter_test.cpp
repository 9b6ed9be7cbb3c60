// The LibreOffice converter against stand-in programs: arguments go over as
// a list with a private profile, failures and time-outs come back as
// messages, and a missing program says so.
#include "writers/officeconverter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class OfficeConverter : public ::testing::Test
{
protected:
    // A stand-in for soffice: a shell script with the given body.
    QString Program(const QByteArray& Body)
    {
        const QString Path = Dir.filePath(QStringLiteral("soffice"));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("#!/bin/sh\n" + Body);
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

    // A document left unconverted, and two inputs that would make one output.
    Result = Converter.ConvertAll({Inputs[0], Make(QStringLiteral("lost.rtf"))}, Out, QStringLiteral("pdf"));
    EXPECT_FALSE(Result.Ok);
    EXPECT_TRUE(Result.Error.contains(QStringLiteral("lost.rtf"))) << Result.Error.toStdString();
    Result = Converter.ConvertAll({Inputs[0], Make(QStringLiteral("sub/one.rtf"))}, Out, QStringLiteral("pdf"));
    EXPECT_FALSE(Result.Ok);
    EXPECT_TRUE(Result.Error.contains(QStringLiteral("\"one\""))) << Result.Error.toStdString();
}

} // namespace
