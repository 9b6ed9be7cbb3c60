#include "core/framework/krxml.h"

#include "core/framework/filesystem.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krxmlwrite.h"
#include "core/framework/win1252.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QStringDecoder>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <type_traits>

namespace {

bool KrXmlIsValidUtf8(QByteArrayView Bytes);

// Marks an escaped name. Names starting with it are reserved: one read from
// a document stands for the name it escapes.
constexpr QByteArrayView KrXmlEscapePrefix("kr-esc.");

bool KrXmlIsAsciiLetter(unsigned char C) { return (C | 0x20) >= 'a' && (C | 0x20) <= 'z'; }
bool KrXmlIsDigit(unsigned char C) { return C >= '0' && C <= '9'; }

// What a byte may be in a name, looked up rather than tested: names are
// checked on every lookup and every element written, a byte at a time.
constexpr uint8_t KrXmlFirst = 1, KrXmlLater = 2, KrXmlPlain = 4;
constexpr std::array<uint8_t, 256> KrXmlNameClass = [] {
    std::array<uint8_t, 256> Table{};
    for (int C = 0; C < 256; ++C) {
        const bool Letter = (C | 0x20) >= 'a' && (C | 0x20) <= 'z';
        const bool First = Letter || C == '_' || C == ':' || C >= 0x80;
        const bool Later = First || (C >= '0' && C <= '9') || C == '-' || C == '.';
        Table[size_t(C)] = uint8_t((First ? KrXmlFirst : 0) | (Later ? KrXmlLater : 0)
                                   | (Later && C < 0x80 ? KrXmlPlain : 0));
    }
    return Table;
}();

bool KrXmlIsNameStart(unsigned char C) { return KrXmlNameClass[C] & KrXmlFirst; }
bool KrXmlIsNameChar(unsigned char C) { return KrXmlNameClass[C] & KrXmlLater; }

// The classes every byte of Name has, four bytes a step: a fuzzing build
// traces every comparison, the loop's own among them.
uint8_t KrXmlCommonClass(QByteArrayView Name)
{
    const auto* P = reinterpret_cast<const unsigned char*>(Name.data());
    const qsizetype N = Name.size();
    uint8_t All = 0xFF;
    qsizetype I = 0;
    for (; I + 4 <= N; I += 4)
        All &= KrXmlNameClass[P[I]] & KrXmlNameClass[P[I + 1]] & KrXmlNameClass[P[I + 2]] & KrXmlNameClass[P[I + 3]];
    for (; I < N; ++I)
        All &= KrXmlNameClass[P[I]];
    return All;
}

bool KrXmlIsBlank(unsigned char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

unsigned char KrXmlLower(unsigned char C) { return (C >= 'A' && C <= 'Z') ? C + 32 : C; }

bool KrXmlSameAscii(QByteArrayView A, QByteArrayView B, Qt::CaseSensitivity Cs)
{
    const qsizetype N = A.size();
    if (N != B.size())
        return false;
    // Compared eight bytes at a time first: a name is nearly always looked
    // for as it is written, and a lookup compares it with every sibling of
    // its length.
    const auto* X = reinterpret_cast<const unsigned char*>(A.data());
    const auto* Y = reinterpret_cast<const unsigned char*>(B.data());
    qsizetype I = 0;
    for (; I + 8 <= N; I += 8) {
        uint64_t U, V;
        std::memcpy(&U, X + I, 8);
        std::memcpy(&V, Y + I, 8);
        if (U != V)
            break;
    }
    if (Cs == Qt::CaseSensitive) {
        for (; I < N; ++I)
            if (X[I] != Y[I])
                return false;
        return true;
    }
    for (; I < N; ++I)
        if (X[I] != Y[I] && KrXmlLower(X[I]) != KrXmlLower(Y[I]))
            return false;
    return true;
}

bool KrXmlIsValidName(QByteArrayView Name)
{
    return !Name.isEmpty() && KrXmlIsNameStart(Name[0]) && (KrXmlCommonClass(Name) & KrXmlLater);
}

int KrXmlHexValue(unsigned char C)
{
    if (KrXmlIsDigit(C))
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// Lookups pass names as UTF-8 or UTF-16 literals; converting straight to
// UTF-8 spares a string per lookup.
QByteArray KrXmlUtf8Of(QAnyStringView Text)
{
    return Text.visit([](auto View) {
        if constexpr (std::is_same_v<decltype(View), QStringView>)
            return View.toUtf8();
        else if constexpr (std::is_same_v<decltype(View), QLatin1StringView>)
            return QString(View).toUtf8();
        else
            return QByteArray(View.data(), View.size());
    });
}

// A name or text in UTF-8 for pugixml, converted into a buffer on the stack
// when it is short and ASCII (nearly every name and most values), so that a
// large tree is built without two heap allocations per element.
class TKrXmlUtf8
{
public:
    explicit TKrXmlUtf8(QAnyStringView Text)
    {
        const qsizetype n = Text.size();
        bool Small = n < qsizetype(sizeof FSmall);
        // Copied as a whole, and whether all of it is ASCII told once at
        // the end: no test a character.
        if (Small)
            Text.visit([&](auto View) {
                using V = decltype(View);
                if constexpr (std::is_same_v<V, QStringView>) {
                    const char16_t* From = View.utf16();
                    char16_t Seen = 0;
                    qsizetype i = 0;
                    for (; i + 4 <= n; i += 4) {
                        Seen |= From[i] | From[i + 1] | From[i + 2] | From[i + 3];
                        FSmall[i] = char(From[i]);
                        FSmall[i + 1] = char(From[i + 1]);
                        FSmall[i + 2] = char(From[i + 2]);
                        FSmall[i + 3] = char(From[i + 3]);
                    }
                    for (; i < n; ++i) {
                        Seen |= From[i];
                        FSmall[i] = char(From[i]);
                    }
                    Small = Seen < 0x80;
                } else {
                    if (n > 0)
                        std::memcpy(FSmall, View.data(), size_t(n));
                    if constexpr (std::is_same_v<V, QLatin1StringView>)
                        Small = kr::AsciiPrefixLength(QByteArrayView(FSmall, n)) == n;
                }
            });
        if (Small) {
            FSmall[n] = 0;
            FData = FSmall;
            FSize = n;
            return;
        }
        FLarge = KrXmlUtf8Of(Text);
        FData = FLarge.constData();
        FSize = FLarge.size();
    }
    TKrXmlUtf8(const TKrXmlUtf8&) = delete;
    TKrXmlUtf8& operator=(const TKrXmlUtf8&) = delete;

    const char* Data() const { return FData; }
    qsizetype Size() const { return FSize; }
    QByteArrayView View() const { return QByteArrayView(FData, FSize); }

private:
    char FSmall[160];
    QByteArray FLarge;
    const char* FData = FSmall;
    qsizetype FSize = 0;
};

// An element name in the form pugixml holds (KrXmlKey without the
// allocation for a short valid name).
class TKrXmlName
{
public:
    explicit TKrXmlName(QAnyStringView Name) : FUtf8(Name)
    {
        if (!KrXmlIsValidName(FUtf8.View()))
            FEscaped = kr::EscapeXmlName(FUtf8.View());
    }
    const char* Data() const { return FEscaped.isNull() ? FUtf8.Data() : FEscaped.constData(); }
    QByteArrayView View() const { return FEscaped.isNull() ? FUtf8.View() : QByteArrayView(FEscaped); }

private:
    TKrXmlUtf8 FUtf8;
    QByteArray FEscaped;
};

QByteArray KrXmlKey(QAnyStringView Name)
{
    return TKrXmlName(Name).View().toByteArray();
}

// Escaped names read from a document may be in the ASCII-only form of a
// Windows-1252 file; every stored name is brought to the one escaped form of
// its name, so that names compare by their stored bytes.
void KrXmlCanonicaliseNames(pugi::xml_node Top)
{
    for (pugi::xml_node N = Top.first_child(); N;) {
        if (N.type() == pugi::node_element) {
            const QByteArrayView Stored(N.name());
            if (Stored.startsWith(KrXmlEscapePrefix)) {
                const QByteArray Canonical = kr::EscapeXmlName(kr::UnescapeXmlName(Stored));
                if (Canonical != Stored)
                    N.set_name(Canonical.constData());
            }
        }
        if (N.first_child()) {
            N = N.first_child();
            continue;
        }
        while (N && N != Top && !N.next_sibling())
            N = N.parent();
        if (!N || N == Top)
            break;
        N = N.next_sibling();
    }
}

pugi::xml_node KrXmlPugi(pugi::xml_node_struct* Node) { return pugi::xml_node(Node); }

bool KrXmlIsText(pugi::xml_node Node)
{
    return Node.type() == pugi::node_pcdata || Node.type() == pugi::node_cdata;
}

// Drops the text an element read by LoadMarkup holds itself. Called once its
// text children are gone: the element's text then stands for its own value
// alone, which setting empty removes.
void KrXmlClearOwnText(pugi::xml_node Element)
{
    if (Element.type() != pugi::node_element)
        return;
    if (pugi::xml_text Own = Element.text())
        Own.set("");
}

// Position of Needle in Text at or after From, or -1.
qsizetype KrXmlFind(QByteArrayView Text, QByteArrayView Needle, qsizetype From)
{
    return Text.indexOf(Needle, From);
}

// Whether Rest is a (possibly empty) list of name="value" attributes.
bool KrXmlIsAttributeList(QByteArrayView Rest)
{
    qsizetype I = 0;
    const qsizetype N = Rest.size();
    for (;;) {
        while (I < N && KrXmlIsBlank(Rest[I]))
            ++I;
        if (I == N)
            return true;
        if (!KrXmlIsNameStart(Rest[I]))
            return false;
        while (I < N && KrXmlIsNameChar(Rest[I]))
            ++I;
        while (I < N && KrXmlIsBlank(Rest[I]))
            ++I;
        if (I == N || Rest[I] != '=')
            return false;
        ++I;
        while (I < N && KrXmlIsBlank(Rest[I]))
            ++I;
        if (I == N || (Rest[I] != '"' && Rest[I] != '\''))
            return false;
        const char Quote = Rest[I++];
        while (I < N && Rest[I] != Quote)
            ++I;
        if (I == N)
            return false;
        ++I;
    }
}

QByteArrayView KrXmlTrimmed(QByteArrayView Text)
{
    qsizetype B = 0, E = Text.size();
    while (B < E && KrXmlIsBlank(Text[B]))
        ++B;
    while (E > B && KrXmlIsBlank(Text[E - 1]))
        --E;
    return Text.sliced(B, E - B);
}

// The end of a start tag beginning at From ('<'): the index of its '>', or
// -1. Quotes are honoured only once an '=' shows that there are attributes,
// so that a name holding an apostrophe still ends at the first '>'.
qsizetype KrXmlStartTagEnd(QByteArrayView Text, qsizetype From)
{
    const qsizetype Plain = Text.indexOf('>', From);
    if (Plain < 0)
        return -1;
    if (Text.sliced(From, Plain - From).indexOf('=') < 0)
        return Plain;
    char Quote = 0;
    for (qsizetype I = From + 1; I < Text.size(); ++I) {
        const char C = Text[I];
        if (Quote) {
            if (C == Quote)
                Quote = 0;
        } else if (C == '"' || C == '\'') {
            Quote = C;
        } else if (C == '>') {
            return I;
        }
    }
    return Plain;
}

// The end of a declaration such as a DOCTYPE (brackets and quotes nested).
qsizetype KrXmlDeclarationEnd(QByteArrayView Text, qsizetype From)
{
    int Depth = 0;
    char Quote = 0;
    for (qsizetype I = From + 2; I < Text.size(); ++I) {
        const char C = Text[I];
        if (Quote) {
            if (C == Quote)
                Quote = 0;
        } else if (C == '"' || C == '\'') {
            Quote = C;
        } else if (C == '[') {
            ++Depth;
        } else if (C == ']') {
            if (Depth > 0)
                --Depth;
        } else if (C == '>' && Depth == 0) {
            return I;
        }
    }
    return -1;
}

// Whether the markup holds a "<!" that opens neither a comment nor a CDATA
// section (a DOCTYPE or another declaration), here or inside either.
bool KrXmlHoldsDeclaration(QByteArrayView Text)
{
    for (qsizetype At = Text.indexOf("<!"); At >= 0; At = Text.indexOf("<!", At + 2)) {
        const QByteArrayView Rest = Text.sliced(At);
        if (!Rest.startsWith("<!--") && !Rest.startsWith("<![CDATA["))
            return true;
    }
    return false;
}

enum class KrXmlNameDirection { Escape, Unescape, UnescapeForWindows1252 };

// Whether a name can go out as it is and be read back as the same name: no
// markup characters, nothing that turns the tag into another kind of tag,
// valid UTF-8, and in a Windows-1252 document nothing outside the code page.
bool KrXmlIsSafeRawName(QByteArrayView Name, bool Windows1252)
{
    if (Name.isEmpty())
        return false;
    const unsigned char First = Name.front(), Last = Name.back();
    if (First == '?' || First == '!' || First == '/' || KrXmlIsBlank(First) || KrXmlIsBlank(Last) || Last == '/')
        return false;
    for (char Ch : Name) {
        const unsigned char C = Ch;
        if (C < 0x20 || C == '<' || C == '>' || C == '=' || C == '"' || C == '\'' || C == '&')
            return false;
    }
    if (!KrXmlIsValidUtf8(Name))
        return false;
    if (Windows1252) {
        const QString Text = QString::fromUtf8(Name);
        for (qsizetype I = 0; I < Text.size(); ++I) {
            char32_t C = Text[I].unicode();
            if (QChar::isHighSurrogate(C) && I + 1 < Text.size() && Text[I + 1].isLowSurrogate()) {
                C = QChar::surrogateToUcs4(Text[I], Text[I + 1]);
                ++I;
            }
            if (kr::Windows1252Byte(C) < 0)
                return false;
        }
    }
    return true;
}

// The escaped form of a name: letters, digits, '.' and '-' stay (and, with
// KeepNonAscii, the bytes of non-ASCII characters), '_' doubles, every other
// byte becomes '_' and two hexadecimal digits.
QByteArray KrXmlEscapedForm(QByteArrayView Name, bool KeepNonAscii)
{
    static const char Hex[] = "0123456789ABCDEF";
    QByteArray Out(KrXmlEscapePrefix.data(), KrXmlEscapePrefix.size());
    for (char Ch : Name) {
        const unsigned char C = Ch;
        if (KrXmlIsAsciiLetter(C) || KrXmlIsDigit(C) || C == '.' || C == '-'
            || (KeepNonAscii && C >= 0x80)) {
            Out.append(Ch);
        } else if (C == '_') {
            Out.append("__");
        } else {
            Out.append('_');
            Out.append(Hex[C >> 4]);
            Out.append(Hex[C & 15]);
        }
    }
    return Out;
}

// The escaped form in ASCII only, for names that cannot go out as they are.
QByteArray KrXmlAsciiEscapedName(QByteArrayView Name)
{
    return KrXmlEscapedForm(Name, false);
}

// A name every direction keeps as it is: an XML name in ASCII that is not
// an escaped one. Nearly every name of a real document is one.
bool KrXmlIsPlainName(QByteArrayView Name)
{
    if (Name.isEmpty() || !KrXmlIsNameStart(Name[0]) || (Name[0] == 'k' && Name.startsWith(KrXmlEscapePrefix)))
        return false;
    return KrXmlCommonClass(Name) & KrXmlPlain;
}

QByteArray KrXmlMapName(QByteArrayView Name, KrXmlNameDirection Direction)
{
    if (Direction == KrXmlNameDirection::Escape)
        return kr::EscapeXmlName(Name);
    const QByteArray Raw = kr::UnescapeXmlName(Name);
    if (KrXmlIsSafeRawName(Raw, Direction == KrXmlNameDirection::UnescapeForWindows1252))
        return Raw;
    return KrXmlAsciiEscapedName(Raw);
}

void KrXmlAppendMappedName(QByteArray& Out, QByteArrayView Name, KrXmlNameDirection Direction)
{
    if (KrXmlIsPlainName(Name))
        Out.append(Name);
    else
        Out.append(KrXmlMapName(Name, Direction));
}

// The start tag from Lt ('<') to End ('>') with its name mapped.
void KrXmlAppendStartTag(QByteArray& Out, QByteArrayView Text, qsizetype Lt, qsizetype End,
                         KrXmlNameDirection Direction)
{
    QByteArrayView Content = Text.sliced(Lt + 1, End - Lt - 1);
    const bool SelfClosing = Content.endsWith('/');
    if (SelfClosing)
        Content.chop(1);
    // Blanks before the name are not XML; the name starts after them.
    while (!Content.isEmpty() && KrXmlIsBlank(Content[0]))
        Content = Content.sliced(1);
    qsizetype NameEnd = 0;
    while (NameEnd < Content.size() && !KrXmlIsBlank(Content[NameEnd]))
        ++NameEnd;
    QByteArrayView Name = Content.first(NameEnd);
    QByteArrayView Attributes = Content.sliced(NameEnd);
    if (!KrXmlIsAttributeList(Attributes)) {
        // A name holding blanks, such as "Extra Desc".
        Name = KrXmlTrimmed(Content);
        Attributes = {};
    } else if (KrXmlTrimmed(Attributes).isEmpty()) {
        Attributes = {};
    }
    Out.append('<');
    KrXmlAppendMappedName(Out, Name, Direction);
    Out.append(Attributes);
    if (SelfClosing)
        Out.append('/');
    Out.append('>');
}

// Rewrites every element name of the markup; text, comments, CDATA and
// processing instructions are copied, a DOCTYPE is dropped when escaping.
QByteArray KrXmlMapMarkup(QByteArrayView Text, KrXmlNameDirection Direction)
{
    QByteArray Out;
    Out.reserve(Text.size() + Text.size() / 8);
    const qsizetype N = Text.size();
    qsizetype I = 0;
    while (I < N) {
        const qsizetype Lt = Text.indexOf('<', I);
        if (Lt < 0) {
            Out.append(Text.sliced(I));
            break;
        }
        Out.append(Text.sliced(I, Lt - I));
        const QByteArrayView Rest = Text.sliced(Lt);
        qsizetype End = -1;
        // Nearly every '<' opens a tag: the second byte tells.
        const char Second = Rest.size() > 1 ? Rest[1] : 0;
        if (Second != '!' && Second != '?' && Second != '/') {
            End = KrXmlStartTagEnd(Text, Lt);
            if (End >= 0) {
                KrXmlAppendStartTag(Out, Text, Lt, End, Direction);
                I = End + 1;
                continue;
            }
        } else if (Rest.startsWith("<!--")) {
            End = KrXmlFind(Text, "-->", Lt + 4);
            End = End < 0 ? -1 : End + 2;
        } else if (Rest.startsWith("<![CDATA[")) {
            End = KrXmlFind(Text, "]]>", Lt + 9);
            End = End < 0 ? -1 : End + 2;
        } else if (Rest.startsWith("<?")) {
            End = KrXmlFind(Text, "?>", Lt + 2);
            End = End < 0 ? -1 : End + 1;
        } else if (Rest.startsWith("<!")) {
            End = KrXmlDeclarationEnd(Text, Lt);
            if (End >= 0 && Direction == KrXmlNameDirection::Escape) {
                // Never processed: dropped unread.
                I = End + 1;
                continue;
            }
        } else if (Rest.startsWith("</")) {
            End = Text.indexOf('>', Lt);
            if (End >= 0) {
                Out.append("</");
                KrXmlAppendMappedName(Out, KrXmlTrimmed(Text.sliced(Lt + 2, End - Lt - 2)), Direction);
                Out.append('>');
                I = End + 1;
                continue;
            }
        }
        if (End < 0) {
            // Unterminated: left for the parser to report.
            Out.append(Rest);
            break;
        }
        Out.append(Text.sliced(Lt, End + 1 - Lt));
        I = End + 1;
    }
    return Out;
}

bool KrXmlIsWindows1252Label(QByteArrayView Label)
{
    static const char* const Labels[] = {"windows-1252", "cp1252", "iso-8859-1", "iso8859-1",
                                         "latin1", "latin-1", "us-ascii", "ascii", "ansi"};
    for (const char* L : Labels)
        if (KrXmlSameAscii(Label, L, Qt::CaseInsensitive))
            return true;
    return false;
}

// The encoding named by the XML declaration, or empty.
QByteArray KrXmlDeclaredEncoding(QByteArrayView Bytes)
{
    if (!Bytes.startsWith("<?xml"))
        return QByteArray();
    const qsizetype End = Bytes.indexOf("?>");
    if (End < 0)
        return QByteArray();
    const QByteArrayView Declaration = Bytes.first(End);
    const qsizetype Key = Declaration.indexOf("encoding");
    if (Key < 0)
        return QByteArray();
    qsizetype I = Key + 8;
    while (I < Declaration.size() && (KrXmlIsBlank(Declaration[I]) || Declaration[I] == '='))
        ++I;
    if (I >= Declaration.size() || (Declaration[I] != '"' && Declaration[I] != '\''))
        return QByteArray();
    const char Quote = Declaration[I++];
    const qsizetype Close = Declaration.indexOf(Quote, I);
    if (Close < 0)
        return QByteArray();
    return Declaration.sliced(I, Close - I).toByteArray();
}

bool KrXmlIsValidUtf8(QByteArrayView Bytes)
{
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString Decoded = Decoder.decode(Bytes);
    return !Decoder.hasError();
}

// Windows-1252 output: characters outside the code page become character
// references in text, attribute values and (between two sections) CDATA.
// Where no reference can stand (a comment, an instruction, an attribute
// name; element names arrive escaped) the character is lost: '?' or '_',
// and Lost is set. The markup is UTF-8; its runs of ASCII bytes, nearly
// all of it, are copied whole, and only the other characters are looked at
// one by one.
QByteArray KrXmlEncodeWindows1252(QByteArrayView Utf8, bool& Lost)
{
    enum class Where { Text, Tag, Quoted, Special };
    QByteArray Out;
    Out.reserve(Utf8.size() + Utf8.size() / 8);
    const char* const P = Utf8.data();
    const qsizetype N = Utf8.size();
    // The characters of [From, To), none of them ASCII, as they stand At. A
    // byte that begins no whole UTF-8 sequence stands for U+FFFD.
    const auto PutOthers = [&](qsizetype From, qsizetype To, Where At, bool Cdata) {
        for (qsizetype J = From; J < To;) {
            int Length = 1;
            const char32_t C = kr::DecodeUtf8At(P + J, To - J, Length);
            J += Length;
            const int Code = kr::Windows1252Byte(C);
            if (Code >= 0) {
                Out.append(static_cast<char>(Code));
            } else if (At == Where::Special && Cdata) {
                Out.append("]]>&#" + QByteArray::number(static_cast<uint>(C)) + ";<![CDATA[");
            } else if (At == Where::Text || At == Where::Quoted) {
                Out.append("&#" + QByteArray::number(static_cast<uint>(C)) + ';');
            } else {
                // In a comment or instruction '?'; in an attribute name '_'.
                Out.append(At == Where::Special ? '?' : '_');
                Lost = true;
            }
        }
    };
    // The end of the run of ASCII bytes that I stands in. Every place in
    // one run has the same end, so it is looked for once a run.
    qsizetype RunFrom = 0, RunEnd = 0;
    const auto AsciiEnd = [&](qsizetype I) {
        if (I < RunFrom || I >= RunEnd) {
            RunFrom = I;
            RunEnd = I + kr::AsciiPrefixLength(Utf8.sliced(I));
        }
        return RunEnd;
    };
    const auto OthersEnd = [&](qsizetype I) {
        while (I < N && (static_cast<unsigned char>(P[I]) & 0x80))
            ++I;
        return I;
    };
    Where State = Where::Text;
    char Quote = 0;
    qsizetype I = 0;
    while (I < N) {
        if (static_cast<unsigned char>(P[I]) & 0x80) {
            const qsizetype End = OthersEnd(I);
            PutOthers(I, End, State, false);
            I = End;
            continue;
        }
        const qsizetype End = AsciiEnd(I);
        switch (State) {
        case Where::Text: {
            const auto* Open = static_cast<const char*>(std::memchr(P + I, '<', size_t(End - I)));
            const qsizetype At = Open ? Open - P : End;
            Out.append(P + I, At - I);
            I = At;
            if (!Open)
                break;
            const QByteArrayView Rest = Utf8.sliced(I);
            QByteArrayView SpecialEnd;
            // Nearly every '<' opens a tag: the second byte tells.
            const char Second = I + 1 < N ? P[I + 1] : 0;
            if (Second == '!' || Second == '?') {
                if (Rest.startsWith("<![CDATA["))
                    SpecialEnd = "]]>";
                else if (Rest.startsWith("<!--"))
                    SpecialEnd = "-->";
                else if (Rest.startsWith("<?"))
                    SpecialEnd = "?>";
                else
                    SpecialEnd = ">";
            }
            if (SpecialEnd.isEmpty()) {
                Out.append('<');
                ++I;
                State = Where::Tag;
                break;
            }
            // Copied up to its end. A character outside the code page
            // leaves a CDATA section as a character reference between two
            // sections; elsewhere it becomes '?'.
            const bool Cdata = SpecialEnd == QByteArrayView("]]>");
            const qsizetype Close = Utf8.indexOf(SpecialEnd, I + 2);
            const qsizetype Stop = Close < 0 ? N : Close + SpecialEnd.size();
            while (I < Stop) {
                const bool Ascii = (static_cast<unsigned char>(P[I]) & 0x80) == 0;
                const qsizetype PieceEnd = std::min(Stop, Ascii ? AsciiEnd(I) : OthersEnd(I));
                if (Ascii)
                    Out.append(P + I, PieceEnd - I);
                else
                    PutOthers(I, PieceEnd, Where::Special, Cdata);
                I = PieceEnd;
            }
            break;
        }
        case Where::Tag: {
            // The first quote or '>' of the run: the '>' first, so that the
            // quotes are looked for only up to it (or the one before).
            qsizetype At = End;
            for (const char Stop : {'>', '"', '\''})
                if (const auto* Found = static_cast<const char*>(std::memchr(P + I, Stop, size_t(At - I))))
                    At = Found - P;
            if (At < End) {
                if (P[At] == '>') {
                    State = Where::Text;
                } else {
                    State = Where::Quoted;
                    Quote = P[At];
                }
                ++At;
            }
            Out.append(P + I, At - I);
            I = At;
            break;
        }
        case Where::Quoted: {
            const auto* Close = static_cast<const char*>(std::memchr(P + I, Quote, size_t(End - I)));
            const qsizetype At = Close ? Close - P + 1 : End;
            if (Close)
                State = Where::Tag;
            Out.append(P + I, At - I);
            I = At;
            break;
        }
        case Where::Special:
            break;
        }
    }
    return Out;
}

} // namespace

// ---------------------------------------------------------------------------
// TXmlNode

TXmlNode::TXmlNode(pugi::xml_node_struct* Handle) noexcept
    : FNode(Handle)
{
}

QString TXmlNode::Name() const
{
    if (!FNode)
        return QString();
    return QString::fromUtf8(kr::UnescapeXmlName(KrXmlPugi(FNode).name()));
}

bool TXmlNode::NameIs(QAnyStringView Name, Qt::CaseSensitivity Cs) const
{
    return FNode && KrXmlSameAscii(KrXmlPugi(FNode).name(), TKrXmlName(Name).View(), Cs);
}

QString TXmlNode::Text() const
{
    if (!FNode)
        return QString();
    // An element read by LoadMarkup holds its only text itself.
    const pugi::xml_node Self = KrXmlPugi(FNode);
    // Nearly every element holds one piece of text or none: converted as it
    // stands, without gathering the pieces first.
    if (!*Self.value()) {
        pugi::xml_node Only = Self.first_child();
        while (Only && !KrXmlIsText(Only))
            Only = Only.next_sibling();
        if (!Only)
            return QString::fromUtf8(Self.value());
        pugi::xml_node More = Only.next_sibling();
        while (More && !KrXmlIsText(More))
            More = More.next_sibling();
        if (!More)
            return QString::fromUtf8(Only.value());
    }
    QByteArray Bytes(Self.value());
    for (pugi::xml_node Child = Self.first_child(); Child; Child = Child.next_sibling())
        if (KrXmlIsText(Child))
            Bytes.append(Child.value());
    return QString::fromUtf8(Bytes);
}

QString TXmlNode::WholeText() const
{
    if (!FNode)
        return QString();
    const pugi::xml_node Self = KrXmlPugi(FNode);
    // Elements read by LoadMarkup hold their text themselves (the value of
    // any other element is empty).
    QByteArray Bytes(Self.value());
    for (pugi::xml_node N = Self.first_child(); N;) {
        if (KrXmlIsText(N) || N.type() == pugi::node_element)
            Bytes.append(N.value());
        if (N.type() == pugi::node_element && N.first_child()) {
            N = N.first_child();
            continue;
        }
        while (N && N != Self && !N.next_sibling())
            N = N.parent();
        if (!N || N == Self)
            break;
        N = N.next_sibling();
    }
    return QString::fromUtf8(Bytes);
}

QString TXmlNode::Attribute(QAnyStringView Name, Qt::CaseSensitivity Cs) const
{
    if (!FNode)
        return QString();
    const QByteArray Key = Name.toString().toUtf8();
    if (Cs == Qt::CaseInsensitive) {
        for (pugi::xml_attribute A = KrXmlPugi(FNode).first_attribute(); A; A = A.next_attribute())
            if (qstricmp(A.name(), Key.constData()) == 0)
                return QString::fromUtf8(A.value());
        return QString();
    }
    return QString::fromUtf8(KrXmlPugi(FNode).attribute(Key.constData()).value());
}

bool TXmlNode::HasAttribute(QAnyStringView Name) const
{
    return FNode && KrXmlPugi(FNode).attribute(Name.toString().toUtf8().constData());
}

TXmlNode TXmlNode::Parent() const
{
    if (!FNode)
        return TXmlNode();
    const pugi::xml_node P = KrXmlPugi(FNode).parent();
    return P.type() == pugi::node_element ? TXmlNode(P.internal_object()) : TXmlNode();
}

TXmlNode TXmlNode::FirstChild() const
{
    if (!FNode)
        return TXmlNode();
    return TXmlNode(KrXmlPugi(FNode).find_child([](pugi::xml_node N) { return N.type() == pugi::node_element; })
                        .internal_object());
}

TXmlNode TXmlNode::NextSibling() const
{
    if (!FNode)
        return TXmlNode();
    for (pugi::xml_node N = KrXmlPugi(FNode).next_sibling(); N; N = N.next_sibling())
        if (N.type() == pugi::node_element)
            return TXmlNode(N.internal_object());
    return TXmlNode();
}

QList<TXmlNode> TXmlNode::Children() const
{
    QList<TXmlNode> Result;
    for (TXmlNode N = FirstChild(); N; N = N.NextSibling())
        Result.append(N);
    return Result;
}

int TXmlNode::ChildCount() const
{
    int Count = 0;
    for (TXmlNode N = FirstChild(); N; N = N.NextSibling())
        ++Count;
    return Count;
}

namespace {

// The first child element of Parent named Key.
pugi::xml_node KrXmlFindChild(pugi::xml_node Parent, QByteArrayView Key, Qt::CaseSensitivity Cs)
{
    // The first byte is compared before the name is measured: most
    // siblings differ there.
    const unsigned char First = Key.isEmpty() ? 0 : static_cast<unsigned char>(Key[0]);
    for (pugi::xml_node N = Parent.first_child(); N; N = N.next_sibling()) {
        if (N.type() != pugi::node_element)
            continue;
        const char* Name = N.name();
        const auto C = static_cast<unsigned char>(Name[0]);
        if (C != First && (Cs == Qt::CaseSensitive || KrXmlLower(C) != KrXmlLower(First)))
            continue;
        if (KrXmlSameAscii(Name, Key, Cs))
            return N;
    }
    return pugi::xml_node();
}

} // namespace

TXmlNode TXmlNode::FindChild(QAnyStringView Name, Qt::CaseSensitivity Cs) const
{
    if (!FNode)
        return TXmlNode();
    const TKrXmlName Key(Name);
    return TXmlNode(KrXmlFindChild(KrXmlPugi(FNode), Key.View(), Cs).internal_object());
}

QList<TXmlNode> TXmlNode::FindEach(const QList<QAnyStringView>& Names) const
{
    const qsizetype Count = Names.size();
    QList<TXmlNode> Found(Count);
    if (!FNode || Count == 0)
        return Found;
    // The names as stored, one after another in one buffer.
    QByteArray Stored;
    QList<qsizetype> Ends;
    Ends.reserve(Count);
    for (const QAnyStringView& Name : Names) {
        Stored.append(TKrXmlName(Name).View());
        Ends.append(Stored.size());
    }
    QList<QByteArrayView> Keys;
    Keys.reserve(Count);
    for (qsizetype i = 0; i < Count; ++i) {
        const qsizetype From = i == 0 ? 0 : Ends[i - 1];
        Keys.append(QByteArrayView(Stored).sliced(From, Ends[i] - From));
    }
    qsizetype Left = Count, Next = 0;
    for (pugi::xml_node N = KrXmlPugi(FNode).first_child(); N && Left > 0; N = N.next_sibling()) {
        if (N.type() != pugi::node_element)
            continue;
        const QByteArrayView Name(N.name());
        // The name after the one found last comes first: children are
        // nearly always written in the order they are read.
        qsizetype K = -1;
        if (Next < Count && Found[Next].IsNull() && KrXmlSameAscii(Name, Keys[Next], Qt::CaseInsensitive)) {
            K = Next;
        } else {
            for (qsizetype J = 0; J < Count && K < 0; ++J)
                if (Found[J].IsNull() && KrXmlSameAscii(Name, Keys[J], Qt::CaseInsensitive))
                    K = J;
        }
        if (K < 0)
            continue;
        Found[K] = TXmlNode(N.internal_object());
        --Left;
        Next = K + 1;
    }
    return Found;
}

struct TXmlChildIndex::TImpl
{
    QHash<QByteArray, pugi::xml_node_struct*> First;
};

namespace {

QByteArray KrXmlLowerKey(QByteArrayView Name)
{
    QByteArray Key(Name.data(), Name.size());
    for (char& C : Key)
        C = static_cast<char>(KrXmlLower(static_cast<unsigned char>(C)));
    return Key;
}

} // namespace

TXmlChildIndex::TXmlChildIndex(TXmlNode Parent) : FImpl(std::make_unique<TImpl>())
{
    if (!Parent)
        return;
    for (pugi::xml_node N = KrXmlPugi(Parent.Handle()).first_child(); N; N = N.next_sibling())
        if (N.type() == pugi::node_element) {
            QByteArray Key = KrXmlLowerKey(N.name());
            if (!FImpl->First.contains(Key))
                FImpl->First.insert(std::move(Key), N.internal_object());
        }
}

TXmlChildIndex::~TXmlChildIndex() = default;

TXmlNode TXmlChildIndex::Find(QAnyStringView Name) const
{
    // A short name is lowered on the stack and looked up without a copy.
    const TKrXmlName Key(Name);
    const QByteArrayView Stored = Key.View();
    char Lowered[64];
    if (Stored.size() > qsizetype(sizeof Lowered))
        return TXmlNode(FImpl->First.value(KrXmlLowerKey(Stored), nullptr));
    for (qsizetype I = 0; I < Stored.size(); ++I)
        Lowered[I] = static_cast<char>(KrXmlLower(static_cast<unsigned char>(Stored[I])));
    return TXmlNode(FImpl->First.value(QByteArray::fromRawData(Lowered, Stored.size()), nullptr));
}

QList<TXmlNode> TXmlNode::FindChildren(QAnyStringView Name, Qt::CaseSensitivity Cs) const
{
    QList<TXmlNode> Result;
    if (!FNode)
        return Result;
    const QByteArray Key = KrXmlKey(Name);
    for (pugi::xml_node N = KrXmlPugi(FNode).first_child(); N; N = N.next_sibling())
        if (N.type() == pugi::node_element && KrXmlSameAscii(N.name(), Key, Cs))
            Result.append(TXmlNode(N.internal_object()));
    return Result;
}

TXmlNode TXmlNode::FindDescendant(QAnyStringView Name, Qt::CaseSensitivity Cs) const
{
    if (!FNode)
        return TXmlNode();
    const QByteArray Key = KrXmlKey(Name);
    // Depth-first without recursion, so that deep documents cannot exhaust
    // the stack.
    pugi::xml_node Top = KrXmlPugi(FNode);
    pugi::xml_node N = Top.first_child();
    while (N) {
        if (N.type() == pugi::node_element && KrXmlSameAscii(N.name(), Key, Cs))
            return TXmlNode(N.internal_object());
        if (N.first_child()) {
            N = N.first_child();
            continue;
        }
        while (N && N != Top && !N.next_sibling())
            N = N.parent();
        if (!N || N == Top)
            break;
        N = N.next_sibling();
    }
    return TXmlNode();
}

void TXmlNode::SetName(QAnyStringView Name)
{
    if (FNode)
        KrXmlPugi(FNode).set_name(KrXmlKey(Name).constData());
}

void TXmlNode::SetText(const QString& Text)
{
    if (!FNode)
        return;
    pugi::xml_node Node = KrXmlPugi(FNode);
    for (pugi::xml_node Child = Node.first_child(); Child;) {
        const pugi::xml_node Next = Child.next_sibling();
        if (KrXmlIsText(Child))
            Node.remove_child(Child);
        Child = Next;
    }
    KrXmlClearOwnText(Node);
    if (Text.isEmpty())
        return;
    pugi::xml_node TextNode = Node.first_child() ? Node.insert_child_before(pugi::node_pcdata, Node.first_child())
                                                 : Node.append_child(pugi::node_pcdata);
    const TKrXmlUtf8 Utf8(Text);
    TextNode.set_value(Utf8.Data(), size_t(Utf8.Size()));
}

void TXmlNode::SetAttribute(QAnyStringView Name, const QString& Value)
{
    if (!FNode)
        return;
    pugi::xml_node Node = KrXmlPugi(FNode);
    const QByteArray Key = Name.toString().toUtf8();
    pugi::xml_attribute A = Node.attribute(Key.constData());
    if (!A)
        A = Node.append_attribute(Key.constData());
    A.set_value(Value.toUtf8().constData());
}

TXmlNode TXmlNode::AppendChild(QAnyStringView Name)
{
    if (!FNode)
        return TXmlNode();
    return TXmlNode(KrXmlPugi(FNode).append_child(TKrXmlName(Name).Data()).internal_object());
}

namespace {

TXmlNode KrXmlAppendWithText(pugi::xml_node Parent, const TKrXmlName& Key, QAnyStringView Text)
{
    pugi::xml_node Child = Parent.append_child(Key.Data());
    if (!Text.isEmpty()) {
        const TKrXmlUtf8 Utf8(Text);
        Child.append_child(pugi::node_pcdata).set_value(Utf8.Data(), size_t(Utf8.Size()));
    }
    return TXmlNode(Child.internal_object());
}

} // namespace

TXmlNode TXmlNode::SetChildText(QAnyStringView Name, QAnyStringView Text)
{
    if (!FNode)
        return TXmlNode();
    // The name is made once for the lookup and the append; a child just
    // appended has no text to replace.
    const TKrXmlName Key(Name);
    if (const pugi::xml_node Found = KrXmlFindChild(KrXmlPugi(FNode), Key.View(), Qt::CaseInsensitive)) {
        TXmlNode Child(Found.internal_object());
        Child.SetText(Text.toString());
        return Child;
    }
    return KrXmlAppendWithText(KrXmlPugi(FNode), Key, Text);
}

TXmlNode TXmlNode::AppendChild(QAnyStringView Name, QAnyStringView Text)
{
    if (!FNode)
        return TXmlNode();
    return KrXmlAppendWithText(KrXmlPugi(FNode), TKrXmlName(Name), Text);
}

bool TXmlNode::RemoveChild(TXmlNode Child)
{
    return FNode && Child && KrXmlPugi(FNode).remove_child(KrXmlPugi(Child.FNode));
}

void TXmlNode::RemoveChildren()
{
    if (!FNode)
        return;
    KrXmlPugi(FNode).remove_children();
    KrXmlClearOwnText(KrXmlPugi(FNode));
}

void TXmlNode::SortChildren(const std::function<bool(TXmlNode, TXmlNode)>& Less)
{
    if (!FNode)
        return;
    QList<TXmlNode> Items = Children();
    std::stable_sort(Items.begin(), Items.end(), Less);
    pugi::xml_node Self = KrXmlPugi(FNode);
    // Moving relinks the same node, so handles held elsewhere stay good.
    for (TXmlNode Item : std::as_const(Items))
        Self.append_move(KrXmlPugi(Item.FNode));
}

// ---------------------------------------------------------------------------
// TXmlMarkup
//
// The bytes are written through a pointer into a buffer grown by doubling,
// room being made once for a whole name or text: a large translation writes
// tens of millions of bytes, and an append call per piece would cost more
// than the parsing.

namespace {

// One character of UTF-16 text at P[i] as UTF-8, i moved past a surrogate
// pair; a lone surrogate as a text set on a node gets it (at most three
// bytes).
char* KrXmlPutUtf8(char* Out, const char16_t* P, qsizetype N, qsizetype& i)
{
    const char16_t c = P[i];
    if (c < 0x80) {
        *Out++ = char(c);
    } else if (c < 0x800) {
        *Out++ = char(0xC0 | (c >> 6));
        *Out++ = char(0x80 | (c & 0x3F));
    } else if (!QChar::isSurrogate(c)) {
        *Out++ = char(0xE0 | (c >> 12));
        *Out++ = char(0x80 | ((c >> 6) & 0x3F));
        *Out++ = char(0x80 | (c & 0x3F));
    } else if (QChar::isHighSurrogate(c) && i + 1 < N && QChar::isLowSurrogate(P[i + 1])) {
        const char32_t u = QChar::surrogateToUcs4(c, P[i + 1]);
        *Out++ = char(0xF0 | (u >> 18));
        *Out++ = char(0x80 | ((u >> 12) & 0x3F));
        *Out++ = char(0x80 | ((u >> 6) & 0x3F));
        *Out++ = char(0x80 | (u & 0x3F));
        ++i;
    } else {
        const QByteArray Lone = QStringView(P + i, 1).toUtf8();
        const qsizetype Size = std::min<qsizetype>(Lone.size(), 3);
        std::memcpy(Out, Lone.constData(), size_t(Size));
        Out += Size;
    }
    return Out;
}

// The text up to its first NUL, where every text ends.
QStringView KrXmlUpToNul(QStringView Text)
{
    const qsizetype Nul = Text.indexOf(QChar(u'\0'));
    return Nul < 0 ? Text : Text.first(Nul);
}

constexpr int KrXmlMarkupMaxDepth = 1000; // as deep as the document's writer goes

} // namespace

char* TXmlMarkup::Room(qsizetype Bytes)
{
    if (FBytes.size() - FSize < Bytes) {
        FBytes.resize(std::max<qsizetype>({FSize + Bytes, FBytes.size() * 2, 4096}));
        FData = FBytes.data();
    }
    return FData + FSize;
}

void TXmlMarkup::Put(const char* Bytes, qsizetype Size)
{
    if (Size == 0)
        return;
    std::memcpy(Room(Size), Bytes, size_t(Size));
    FSize += Size;
}

void TXmlMarkup::Put(char C)
{
    *Room(1) = C;
    ++FSize;
}

void TXmlMarkup::EndStartTag()
{
    if (FInStartTag) {
        Put('>');
        FInStartTag = false;
    }
}

bool TXmlMarkup::PutName(QAnyStringView Name)
{
    // Nearly every name is a literal XML name in ASCII: copied as it is.
    const qsizetype n = Name.size();
    char* Out = Room(n);
    const bool Plain = Name.visit([&](auto View) {
        for (qsizetype i = 0; i < n; ++i) {
            unsigned u;
            if constexpr (std::is_same_v<decltype(View), QStringView>)
                u = View[i].unicode();
            else
                u = static_cast<unsigned char>(View.data()[i]);
            if (u >= 0x80 || !(i == 0 ? KrXmlIsNameStart(u) : KrXmlIsNameChar(u)))
                return false;
            Out[i] = char(u);
        }
        return n > 0;
    });
    if (Plain) {
        FSize += n;
        // The escape's own prefix is a plain name the document's writer
        // leaves to the general one.
        return !QByteArrayView(Out, n).startsWith(KrXmlEscapePrefix);
    }
    const TKrXmlName Key(Name);
    Put(Key.View().data(), Key.View().size());
    return false;
}

// Indented markup escapes a value as the document's writer does: in a text
// "&", "<" and ">", in an attribute "&", "<" and the quote, control
// characters (but for tab, line feed and carriage return in a text) as
// two-digit references. Plain markup gives every control character as a
// reference: none is then taken for layout whitespace, and line ends stay
// exactly as they are.
void TXmlMarkup::PutText(QStringView Text, bool InAttribute)
{
    const char16_t* P = Text.utf16();
    const qsizetype N = Text.size();
    // At most six bytes a character: "&quot;", or three of UTF-8.
    char* const Start = Room(6 * N);
    char* Out = Start;
    const auto Reference = [&](const char* Text, int Size) {
        std::memcpy(Out, Text, size_t(Size));
        Out += Size;
        FEscaped = true;
    };
    for (qsizetype i = 0; i < N; ++i) {
        const char16_t c = P[i];
        if (c >= 0x20 && c < 0x80) {
            switch (c) {
            case u'&': Reference("&amp;", 5); break;
            case u'<': Reference("&lt;", 4); break;
            case u'>':
                if (FIndented && InAttribute)
                    *Out++ = '>';
                else
                    Reference("&gt;", 4);
                break;
            case u'"':
                if (InAttribute)
                    Reference("&quot;", 6);
                else
                    *Out++ = '"';
                break;
            default: *Out++ = char(c); break;
            }
        } else if (c == 0) {
            break; // a text ends at a NUL, as pugixml's strings do
        } else if (c < 0x20) {
            if (FIndented && !InAttribute && (c == u'\t' || c == u'\n' || c == u'\r')) {
                *Out++ = char(c);
            } else {
                // The document's writer gives two digits always.
                FEscaped = true;
                *Out++ = '&';
                *Out++ = '#';
                if (c >= 10 || FIndented)
                    *Out++ = char('0' + c / 10);
                *Out++ = char('0' + c % 10);
                *Out++ = ';';
            }
        } else {
            Out = KrXmlPutUtf8(Out, P, N, i);
        }
    }
    FSize += Out - Start;
}

void TXmlMarkup::PutLine(int Depth)
{
    if (!FAfterNode)
        return; // right after a text: on its line
    if (FDocumentStart) {
        FDocumentStart = false;
        return; // the root follows the declaration's line
    }
    char* Out = Room(1 + 2 * qsizetype(Depth));
    Out[0] = '\n';
    std::memset(Out + 1, ' ', 2 * size_t(Depth));
    FSize += 1 + 2 * qsizetype(Depth);
}

void TXmlMarkup::DropBlank() { FBlank = 0; }

void TXmlMarkup::First(TFirst What)
{
    if (FFirst == TFirst::Nothing)
        FFirst = What;
}

void TXmlMarkup::Open(QAnyStringView Name)
{
    if (!FIndented) {
        EndStartTag();
        Put('<');
        PutName(Name);
        FInStartTag = true;
        return;
    }
    DropBlank();
    EndStartTag();
    First(TFirst::Element);
    if (FDepth >= KrXmlMarkupMaxDepth)
        FSavedForm = false;
    PutLine(FDepth);
    Put('<');
    if (!PutName(Name))
        FSavedForm = false;
    FInStartTag = true;
    FTagAttributes = false;
    FAfterNode = true;
    ++FDepth;
}

void TXmlMarkup::Attribute(QAnyStringView Name, QStringView Value)
{
    Q_ASSERT(FInStartTag);
    Put(' ');
    if (!PutName(Name) && FIndented)
        FSavedForm = false;
    Put("=\"", 2);
    PutText(Value, true);
    Put('"');
    FTagAttributes = true;
}

void TXmlMarkup::Close(QAnyStringView Name)
{
    if (!FIndented) {
        if (FInStartTag) {
            Put("/>", 2);
            FInStartTag = false;
            return;
        }
        Put("</", 2);
        PutName(Name);
        Put('>');
        return;
    }
    First(TFirst::End);
    --FDepth;
    if (FInStartTag) {
        // The writer parts the tag's last attribute from its end.
        if (FTagAttributes)
            Put(" />", 3);
        else
            Put("/>", 2);
        FInStartTag = false;
        FAfterNode = true;
        return;
    }
    if (FBlank > 0 && FBlankAlone) {
        // A blank text alone in its element is kept.
        std::memset(Room(FBlank), ' ', size_t(FBlank));
        FSize += FBlank;
        FBlank = 0;
    } else {
        DropBlank();
        PutLine(FDepth);
    }
    Put("</", 2);
    if (!PutName(Name))
        FSavedForm = false;
    Put('>');
    FAfterNode = true;
}

void TXmlMarkup::Element(QAnyStringView Name, QStringView Text)
{
    if (FIndented) {
        DropBlank();
        First(TFirst::Element);
        if (FDepth >= KrXmlMarkupMaxDepth)
            FSavedForm = false;
    }
    EndStartTag();
    if (FIndented)
        PutLine(FDepth);
    Put('<');
    const qsizetype NameAt = FSize;
    if (!PutName(Name) && FIndented)
        FSavedForm = false;
    const qsizetype NameSize = FSize - NameAt;
    FAfterNode = true;
    if (Text.isEmpty() || Text.front() == u'\0') {
        Put("/>", 2);
        return;
    }
    Put('>');
    PutText(Text, false);
    // The end tag repeats the name as written.
    char* Out = Room(NameSize + 3);
    Out[0] = '<';
    Out[1] = '/';
    std::memcpy(Out + 2, FData + NameAt, size_t(NameSize));
    Out[NameSize + 2] = '>';
    FSize += NameSize + 3;
}

void TXmlMarkup::Text(QStringView Text)
{
    if (!FIndented) {
        EndStartTag();
        PutText(Text, false);
        return;
    }
    const QStringView Own = KrXmlUpToNul(Text);
    if (Own.isEmpty())
        return; // no text node: as none was written
    First(TFirst::Text);
    if (FDepth <= 0)
        FSavedForm = false; // beside the root: not part of the document
    const bool Blank = std::all_of(Own.begin(), Own.end(), [](QChar c) { return c == u' '; });
    if (Blank && FAfterNode) {
        // Unless it joins a text, the reader keeps a blank text only when
        // it is alone in its element: held back until that is known.
        if (FBlank == 0) {
            FBlankAlone = FInStartTag;
            EndStartTag();
        }
        FBlank += Own.size();
        return;
    }
    EndStartTag();
    if (FBlank > 0) {
        std::memset(Room(FBlank), ' ', size_t(FBlank));
        FSize += FBlank;
        FBlank = 0;
    }
    PutText(Own, false);
    FAfterNode = false;
}

void TXmlMarkup::Append(const TXmlMarkup& Other)
{
    if (!FIndented) {
        EndStartTag();
        Put(Other.FData, Other.FSize);
        FInStartTag = Other.FInStartTag;
        FEscaped = FEscaped || Other.FEscaped;
        return;
    }
    if (Other.FFirst == TFirst::Nothing)
        return;
    // Other was laid out as if it followed an element; only its first line
    // break and indent depend on that.
    const bool Element = Other.FFirst == TFirst::Element, End = Other.FFirst == TFirst::End;
    const bool Keeps = Other.FIndented && Other.FSavedForm && Other.FStartDepth > 0 && Other.FStartDepth == FDepth
                       && !FDocumentStart && (Element || (End && !FInStartTag && FBlank == 0));
    if (!Keeps)
        FSavedForm = false;
    qsizetype Skip = 0;
    if (Keeps && !FAfterNode) // right after a text: no line break
        Skip = std::min(Other.FSize, 1 + 2 * qsizetype(Element ? Other.FStartDepth : Other.FStartDepth - 1));
    DropBlank();
    EndStartTag();
    First(Other.FFirst);
    Put(Other.FData + Skip, Other.FSize - Skip);
    FInStartTag = Other.FInStartTag;
    FEscaped = FEscaped || Other.FEscaped;
    FDepth = Other.FDepth;
    FAfterNode = Other.FAfterNode;
    FTagAttributes = Other.FTagAttributes;
    FBlank = Other.FBlank;
    FBlankAlone = Other.FBlankAlone;
}

void TXmlMarkup::Reserve(qsizetype Bytes)
{
    if (Bytes > FBytes.size()) {
        FBytes.resize(Bytes);
        FData = FBytes.data();
    }
}

void TXmlMarkup::Reset()
{
    FSize = 0;
    FInStartTag = false;
    FEscaped = false;
    FIndented = false;
    FSavedForm = true;
    FAfterNode = true;
    FTagAttributes = false;
    FBlankAlone = false;
    FDocumentStart = false;
    FFirst = TFirst::Nothing;
    FDepth = FStartDepth = 0;
    FBlank = 0;
}

void TXmlMarkup::ResetIndented(int Depth)
{
    Reset();
    FIndented = true;
    FDepth = FStartDepth = std::max(Depth, 0);
    if (FDepth == 0) {
        static constexpr char Declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        Put(Declaration, qsizetype(sizeof Declaration - 1));
        FDocumentStart = true;
    }
}

bool TXmlMarkup::TakeText(QByteArray& Text)
{
    if (!FIndented || !FSavedForm || FStartDepth != 0 || FDepth != 0 || FInStartTag || FFirst != TFirst::Element)
        return false;
    Put('\n'); // the writer ends the last line after the root
    FBytes.resize(FSize);
    Text = std::move(FBytes);
    FBytes = QByteArray();
    FData = nullptr;
    Reset();
    return true;
}

// ---------------------------------------------------------------------------
// TXmlDocument

TXmlDocument::TXmlDocument()
    : FDocument(std::make_unique<pugi::xml_document>())
{
}

TXmlDocument::~TXmlDocument() = default;

TXmlNode TXmlDocument::Root() const
{
    return TXmlNode(FDocument->document_element().internal_object());
}

TXmlNode TXmlDocument::CreateRoot(QAnyStringView Name)
{
    FDocument->reset();
    FMarkup.clear();
    return TXmlNode(FDocument->append_child(KrXmlKey(Name).constData()).internal_object());
}

void TXmlDocument::SetComment(const QString& Text)
{
    const pugi::xml_node Root = FDocument->document_element();
    for (pugi::xml_node Node = FDocument->first_child(); Node && Node != Root;) {
        const pugi::xml_node Next = Node.next_sibling();
        if (Node.type() == pugi::node_comment)
            FDocument->remove_child(Node);
        Node = Next;
    }
    QString Safe = Text;
    while (Safe.contains(QLatin1String("--")))
        Safe.replace(QLatin1String("--"), QLatin1String("- -"));
    if (Safe.endsWith(u'-'))
        Safe += u' ';
    pugi::xml_node Comment = Root ? FDocument->insert_child_before(pugi::node_comment, Root)
                                  : FDocument->append_child(pugi::node_comment);
    Comment.set_value(Safe.toUtf8().constData());
}

void TXmlDocument::Clear()
{
    FDocument->reset();
    FMarkup.clear();
    FSourceEncoding = Encoding::Utf8;
}

bool TXmlDocument::LoadMarkup(TXmlMarkup&& Markup, QString* ErrorText)
{
    Clear();
    Markup.EndStartTag();
    // Without a reference anywhere the parser need not look for any.
    const bool Escaped = Markup.FEscaped;
    Markup.FBytes.truncate(Markup.FSize);
    FMarkup = std::move(Markup.FBytes);
    Markup.FData = nullptr;
    Markup.Reset();
    // Names and texts went in escaped, so no pass over the markup is needed
    // before the parser; the parser reads the texts in place.
    const unsigned Options =
        (Escaped ? pugi::parse_escapes : 0) | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;
    const pugi::xml_parse_result Result =
        FDocument->load_buffer_inplace(FMarkup.data(), static_cast<size_t>(FMarkup.size()), Options, pugi::encoding_utf8);
    if (!Result || !FDocument->document_element()) {
        if (ErrorText)
            *ErrorText = QStringLiteral("%1 near character %2").arg(QString::fromUtf8(Result.description())).arg(Result.offset);
        Clear();
        return false;
    }
    return true;
}

void TXmlDocument::LoadFromBytes(const QByteArray& Bytes)
{
    QString Error;
    if (!TryLoadFromBytes(Bytes, &Error))
        throw EkrXmlReadError(Error);
}

void TXmlDocument::LoadFromFile(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        Clear();
        throw EkrXmlReadError(QStringLiteral("Cannot open %1: %2").arg(FileName, File.errorString()));
    }
    QString Error;
    if (!TryLoadFromBytes(File.readAll(), &Error))
        throw EkrXmlReadError(FileName + QStringLiteral(": ") + Error);
}

bool TXmlDocument::TryLoadFromBytes(const QByteArray& Bytes, QString* ErrorText)
{
    Clear();
    QByteArray Utf8;
    Encoding Source = Encoding::Utf8;
    if (Bytes.startsWith("\xEF\xBB\xBF")) {
        Utf8 = Bytes.mid(3);
    } else if (Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF")) {
        QStringDecoder Decoder(Bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        Utf8 = QString(Decoder.decode(QByteArrayView(Bytes).sliced(2))).toUtf8();
    } else {
        const QByteArray Declared = KrXmlDeclaredEncoding(Bytes);
        const bool Ansi = Declared.isEmpty() ? !KrXmlIsValidUtf8(Bytes) : KrXmlIsWindows1252Label(Declared);
        if (Ansi) {
            Utf8 = kr::Windows1252ToUtf8(Bytes);
            Source = Encoding::Windows1252;
        } else {
            Utf8 = Bytes;
        }
    }
    constexpr unsigned Options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;
    // The pass that escapes names is there for markup the parser refuses as
    // it stands (a name holding a blank or an odd character, blanks before a
    // name) and for a DOCTYPE, which it drops unread. Markup the parser
    // takes as it stands and that holds no DOCTYPE reads to the same tree
    // without the pass: nearly every document, read at a fraction of the
    // cost. Anything else is read as before, with the same messages.
    pugi::xml_parse_result Result;
    if (!KrXmlHoldsDeclaration(Utf8))
        Result = FDocument->load_buffer(Utf8.constData(), static_cast<size_t>(Utf8.size()), Options, pugi::encoding_utf8);
    if (!Result) {
        const QByteArray Escaped = kr::EscapeXmlMarkup(Utf8);
        Result = FDocument->load_buffer(Escaped.constData(), static_cast<size_t>(Escaped.size()), Options,
                                        pugi::encoding_utf8);
    }
    if (!Result) {
        if (ErrorText)
            *ErrorText = QStringLiteral("%1 near character %2").arg(QString::fromUtf8(Result.description())).arg(Result.offset);
        FDocument->reset();
        return false;
    }
    // Character data outside the root element is not part of the document:
    // the parser drops plain text there, and a CDATA section there would
    // not read back the same once saved (in Windows-1252 a character
    // outside the code page leaves it as a reference, which is such text).
    for (pugi::xml_node Node = FDocument->first_child(); Node;) {
        const pugi::xml_node Next = Node.next_sibling();
        if (Node.type() == pugi::node_cdata || Node.type() == pugi::node_pcdata)
            FDocument->remove_child(Node);
        Node = Next;
    }
    KrXmlCanonicaliseNames(*FDocument);
    FSourceEncoding = Source;
    return true;
}

QByteArray TXmlDocument::SaveToBytes(Encoding Enc, bool Indent) const
{
    static constexpr char Utf8Declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    static constexpr char Windows1252Declaration[] = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n";
    // Nearly every document is written straight from its tree, in
    // Windows-1252 with each character outside ASCII put into the code page
    // where the writer knows what it stands in; the rest (escaped names,
    // unusual nodes) go through pugixml and have their names put back as
    // written.
    QByteArray Markup(Enc == Encoding::Utf8 ? Utf8Declaration : Windows1252Declaration);
    if (kr::WriteXmlMarkup(*FDocument, Indent, Markup, Enc == Encoding::Windows1252))
        return Markup;
    std::ostringstream Stream;
    const unsigned Flags = pugi::format_no_declaration | (Indent ? pugi::format_indent : pugi::format_raw);
    FDocument->save(Stream, "  ", Flags, pugi::encoding_utf8);
    const std::string Raw = Stream.str();
    Markup = kr::UnescapeXmlMarkup(QByteArrayView(Raw.data(), static_cast<qsizetype>(Raw.size())),
                                   Enc == Encoding::Windows1252);
    if (Enc == Encoding::Utf8)
        return QByteArray(Utf8Declaration) + Markup;
    const QByteArray Declaration(Windows1252Declaration);
    // ASCII is the same in both encodings, and most documents are all ASCII.
    if (kr::AsciiPrefixLength(Markup) == Markup.size())
        return Declaration + Markup;
    bool Lost = false;
    QByteArray Encoded = KrXmlEncodeWindows1252(Markup, Lost);
    // What the user typed is never lost: a document with a character that
    // neither the code page nor a character reference can carry where it
    // stands is written as UTF-8 with a byte-order mark, which every reader
    // of these files takes.
    if (Lost)
        return QByteArray("\xEF\xBB\xBF") + Utf8Declaration + Markup;
    return Declaration + Encoded;
}

bool TXmlDocument::SaveToFile(const QString& FileName, Encoding Enc, bool Indent) const
{
    // Written beside the old file, flushed, then renamed over it.
    return kr::DurableReplace(FileName, SaveToBytes(Enc, Indent));
}

// ---------------------------------------------------------------------------

namespace kr {

QByteArray EscapeXmlName(QByteArrayView Name)
{
    if (KrXmlIsValidName(Name))
        return Name.toByteArray();
    return KrXmlEscapedForm(Name, true);
}

QByteArray UnescapeXmlName(QByteArrayView Name)
{
    if (!Name.startsWith(KrXmlEscapePrefix))
        return Name.toByteArray();
    QByteArray Out;
    const QByteArrayView Body = Name.sliced(KrXmlEscapePrefix.size());
    for (qsizetype I = 0; I < Body.size(); ++I) {
        if (Body[I] != '_') {
            Out.append(Body[I]);
        } else if (I + 1 < Body.size() && Body[I + 1] == '_') {
            Out.append('_');
            ++I;
        } else if (I + 2 < Body.size() && KrXmlHexValue(Body[I + 1]) >= 0 && KrXmlHexValue(Body[I + 2]) >= 0) {
            Out.append(static_cast<char>(KrXmlHexValue(Body[I + 1]) * 16 + KrXmlHexValue(Body[I + 2])));
            I += 2;
        } else {
            Out.append('_');
        }
    }
    return Out;
}

QByteArray EscapeXmlMarkup(QByteArrayView Utf8)
{
    return KrXmlMapMarkup(Utf8, KrXmlNameDirection::Escape);
}

QByteArray UnescapeXmlMarkup(QByteArrayView Utf8, bool ForWindows1252)
{
    return KrXmlMapMarkup(Utf8, ForWindows1252 ? KrXmlNameDirection::UnescapeForWindows1252
                                               : KrXmlNameDirection::Unescape);
}

namespace {

constexpr int64_t KrXmlMsPerDay = 86400000;

QDate KrXmlBaseDate() { return QDate(1899, 12, 30); }

} // namespace

QString FormatXmlDateTime(double Value)
{
    // Beyond the years 1 to 9999 (or not a number) there is no date to write.
    if (!std::isfinite(Value) || std::fabs(Value) > 2958466.0)
        Value = 0;
    int64_t Day = static_cast<int64_t>(std::trunc(Value));
    int64_t Ms = std::llround(std::fabs(Value - static_cast<double>(Day)) * KrXmlMsPerDay);
    QDate Date = KrXmlBaseDate().addDays(Day);
    if (Ms >= KrXmlMsPerDay) {
        Ms -= KrXmlMsPerDay;
        Date = Date.addDays(1);
    }
    if (!Date.isValid() || Date.year() < 1 || Date.year() > 9999) {
        Date = KrXmlBaseDate();
        Ms = 0;
    }
    const int64_t Seconds = Ms / 1000;
    return QStringLiteral("%1-%2-%3T%4:%5:%6Z")
        .arg(Date.year(), 4, 10, QLatin1Char('0'))
        .arg(Date.month(), 2, 10, QLatin1Char('0'))
        .arg(Date.day(), 2, 10, QLatin1Char('0'))
        .arg(Seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(Seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}

bool ParseXmlDateTime(QStringView Text, double& Value)
{
    const QStringView T = Text.trimmed();
    qsizetype I = 0;
    // Reads exactly Digits digits (at least Digits when Digits is 4: years).
    auto Number = [&](int Digits, int& Out) {
        const qsizetype Start = I;
        int Result = 0;
        while (I < T.size() && T[I].isDigit() && T[I].unicode() < 128 && I - Start < (Digits == 4 ? 5 : Digits)) {
            Result = Result * 10 + (T[I].unicode() - '0');
            ++I;
        }
        Out = Result;
        return I - Start == Digits || (Digits == 4 && I - Start == 5);
    };
    auto Expect = [&](char16_t C) {
        if (I < T.size() && T[I] == C) {
            ++I;
            return true;
        }
        return false;
    };
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Milli = 0;
    if (!Number(4, Year) || !Expect('-') || !Number(2, Month) || !Expect('-') || !Number(2, Day))
        return false;
    if (I < T.size() && (T[I] == u'T' || T[I] == u't' || T[I] == u' ')) {
        ++I;
        if (!Number(2, Hour) || !Expect(':') || !Number(2, Minute))
            return false;
        if (Expect(':')) {
            if (!Number(2, Second))
                return false;
            if (Expect('.') || Expect(',')) {
                int Scale = 100;
                const qsizetype Start = I;
                while (I < T.size() && T[I].unicode() >= '0' && T[I].unicode() <= '9') {
                    Milli += (T[I].unicode() - '0') * Scale;
                    Scale /= 10;
                    ++I;
                }
                if (I == Start)
                    return false;
            }
        }
    }
    // A zone designator is accepted and ignored: the fields are the time.
    if (I < T.size()) {
        if (T[I] == u'Z' || T[I] == u'z') {
            ++I;
        } else if (T[I] == u'+' || T[I] == u'-') {
            ++I;
            int ZoneHour = 0, ZoneMinute = 0;
            if (!Number(2, ZoneHour))
                return false;
            if (Expect(':')) {
                if (!Number(2, ZoneMinute))
                    return false;
            } else if (I < T.size()) {
                if (!Number(2, ZoneMinute))
                    return false;
            }
        }
    }
    if (I != T.size() || Hour > 23 || Minute > 59 || Second > 59)
        return false;
    const QDate Date(Year, Month, Day);
    if (!Date.isValid())
        return false;
    const double Days = static_cast<double>(KrXmlBaseDate().daysTo(Date));
    const double Time = static_cast<double>((Hour * 3600 + Minute * 60 + Second) * int64_t(1000) + Milli)
                        / static_cast<double>(KrXmlMsPerDay);
    Value = Days < 0 ? Days - Time : Days + Time;
    return true;
}

} // namespace kr
