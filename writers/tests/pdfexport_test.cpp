/*
 * Checks how a PDF's author, subject and title are made, how they are written into RTF, and what a
 * preview without a window reports. The first two tests call free functions and compare whole
 * strings, so a change of wording, escaping or order fails them. The last drives one preview
 * object through a sequence in which each check depends on the loads before it.
 */
#include "writers/pdfexport.h"
#include "writers/previewservice.h"

#include <gtest/gtest.h>

namespace {

// The braces and the accented letter are there to need escaping: the author must come out as A
// \'7bb\'7d \'E9.
const kr::TPdfDocumentInfo Info{QStringLiteral("A {b} \u00E9"), QStringLiteral("S"), QStringLiteral("T")};

TEST(PdfExport, DocumentInfoNamesAuthorSubjectAndTitle)
{
    const kr::TPdfDocumentInfo I = kr::PdfDocumentInfo(
        QStringLiteral("/tmp/out/Bill of Costs.final.pdf"), QStringLiteral("<Your Name>"),
        QStringLiteral("<Your Firm Name>"), QStringLiteral("Karvell Pellord"), QStringLiteral("6.1.14"),
        QStringLiteral("example.org"));
    EXPECT_EQ(I.Author, QStringLiteral("<Your Name> - <Your Firm Name>"));
    EXPECT_EQ(I.Subject, QStringLiteral("Produced by Karvell Pellord 6.1.14 - example.org"));
    EXPECT_EQ(I.Title, QStringLiteral("Bill of Costs.final")) << "only the last extension goes";
    // This call passes no program name or version, yet expects both in the subject, so the text
    // must follow the built-in ones.
    EXPECT_EQ(kr::PdfDocumentInfo(QStringLiteral("a.pdf"), QStringLiteral("N"), QStringLiteral("F"),
                                  QStringLiteral("example.org"))
                  .Subject,
              QStringLiteral("Produced by Karvell Pellord 6.1.14 - example.org"));
}

TEST(PdfExport, InformationGroupIsReplacedOrAdded)
{
    // Data text is escaped as RTF text.
    const QByteArray Fields = "{\\title T}{\\author A \\'7bb\\'7d \\'E9}{\\subject S}";
    struct Case
    {
        const char* Name;
        QByteArray In;
        QByteArray Out;
    };
    // In the first case the escaped brace in the company text must not be taken for the end of its
    // group.
    const Case Cases[] = {
        {"old fields replaced, others kept in order",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\title Old}{\\company C \\}}{\\author X}}\\pard x\\par}",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info" + Fields + "{\\company C \\}}}\\pard x\\par}"},
        {"added after the header tables",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}\\pard {\\b x}\\par}",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\info" + Fields +
             "}\\pard {\\b x}\\par}"},
        {"added after the rtf word without tables", "{\\rtf1 x}", "{\\rtf1{\\info" + Fields + "} x}"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(kr::RTFWithDocumentInfo(C.In, Info).toStdString(), C.Out.toStdString()) << C.Name;
}

TEST(PdfExport, HeadlessPreviewKeepsWhatItShows)
{
    THeadlessPreview P;
    P.LoadRTF("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\plain x}");
    EXPECT_FALSE(P.HasSomethingToPReview()) << "one line only";
    P.LoadRTF("{\\rtf1\\pard x\\par y}");
    EXPECT_TRUE(P.HasSomethingToPReview());
    P.SetXLSPreviewInfo({0.8});
    P.SetXLSPageOffset(1);
    // Even an empty stream switches the preview to a workbook.
    P.LoadXLSFromStream(QByteArray());
    EXPECT_TRUE(P.ShowsWorkbook());
    EXPECT_FALSE(P.HasSomethingToPReview());
    // No RTF is loaded again before the answer turns true, and the page offset must outlast the
    // switch.
    P.InitialiseRTF();
    EXPECT_TRUE(P.HasSomethingToPReview());
    EXPECT_EQ(P.XLSPageOffset(), 1);
}

} // namespace
