// The workbook's shared strings: plain or made of formatted runs, read from
// the template and added from texts that carry a small RTF vocabulary
// (groups, bold, italic, underline, font size, tab, line break and the
// escaped braces and backslash).
#pragma once

#include <QtCore/QString>

#include <pugixml.hpp>

#include <vector>

class TXLSXiStyle;

class TXLSXiSharedStringRun
{
public:
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    // Points; -1 for no size.
    double FontSize() const { return FFontSize; }
    void SetFontSize(double Value) { FFontSize = Value; }
    bool Bold() const { return FBold; }
    void SetBold(bool Value) { FBold = Value; }
    bool Italic() const { return FItalic; }
    void SetItalic(bool Value) { FItalic = Value; }
    bool Underline() const { return FUnderline; }
    void SetUnderline(bool Value) { FUnderline = Value; }

    bool HasFormatting() const { return FFontSize > -1 || FBold || FItalic || FUnderline; }
    bool IsSameAs(const TXLSXiSharedStringRun& ssi) const;
    // Whether the run shows as the cell's own style would show it (with no
    // style: whether it has no formatting at all).
    bool IsSimpleText(const TXLSXiStyle* XS) const;
    bool HasSignificantSpace() const;
    QString AsXML(bool Preserve) const;
    void LoadFromXML(const pugi::xml_node& Node);

private:
    QString FText;
    double FFontSize = -1;
    bool FBold = false, FItalic = false, FUnderline = false;
};

class TXLSXiSharedString
{
public:
    const std::vector<TXLSXiSharedStringRun>& Runs() const { return FRuns; }
    std::vector<TXLSXiSharedStringRun>& Runs() { return FRuns; }
    const QString& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const QString& Value) { FSimpleText = Value; }

    bool IsSameAs(const TXLSXiSharedString& ss) const;
    bool HasSignificantSpace() const;
    // The texts of the runs joined, or the simple text.
    QString PlainText() const;
    // The "si" element. A string read from the template is written back as
    // the template held it, so nothing it carried is lost.
    QString AsXML() const;
    void LoadFromXML(const pugi::xml_node& Node);
    // The text and runs alone, for a reader that never writes the string
    // back: AsXML then builds the element anew.
    void LoadTextFromXML(const pugi::xml_node& Node);
    // A key equal for equal strings (IsSameAs), for look-up by hash.
    QString Key() const;

private:
    std::vector<TXLSXiSharedStringRun> FRuns;
    QString FSimpleText;
    QString FTemplateXML;
};

// Turns a text with RTF fragments into a string for a cell of style XS: one
// run per stretch of equal formatting, or a plain string when the whole text
// shows in the cell's own style. Font sizes in the text are half points.
TXLSXiSharedString ParseRTFToSharedString(const QString& s, const TXLSXiStyle* XS);

// Whether Text is a whole decimal number that fits 32 bits (leading blanks
// and a sign allowed), and its value.
bool DecimalInteger(const QString& Text, int& Value);
