/*
 * Lets the user pick a colour by red, green and blue, on a 256 by 256 plane, with sliders or by
 * typing numbers. The plane holds the one current colour; the other controls write into it and are
 * then refilled from it by UpdateControls. FUpdating stops that refill from being taken as new
 * input. PickColour runs the dialog modally and is what the command hub is given, so a caller
 * passes in the old colour and gets back the new one, or the old one if the dialog is not
 * accepted.
 */
#include "windows/case/colourpickform.h"

#include "hub/commandhub.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

namespace {

// Red is the lowest byte, then green, then blue, so Tag 0, 1 or 2 is also the byte's position:
// Component(0x00FF8000, 1) is 0x80.
int Component(uint32_t Colour, int Tag)
{
    return int((Colour >> (8 * Tag)) & 0xFF);
}

// Replaces one byte and keeps the rest, the top byte included: WithComponent(0x112233, 1, 0xFF)
// gives 0x11FF33. Value is cut to eight bits, not clamped, so callers keep it within 0 to 255.
uint32_t WithComponent(uint32_t Colour, int Tag, int Value)
{
    const uint32_t Mask = 0xFFu << (8 * Tag);
    return (Colour & ~Mask) | (uint32_t(Value & 0xFF) << (8 * Tag));
}

// QRgb holds red in the higher byte, so the number can't be handed to QColor as it stands;
// 0x0000FF here is pure red.
QColor ToQColor(uint32_t Colour)
{
    return QColor(Component(Colour, 0), Component(Colour, 1), Component(Colour, 2));
}

void Paint(QFrame* Panel, uint32_t Colour)
{
    Panel->setStyleSheet(QStringLiteral("background-color: %1").arg(ToQColor(Colour).name()));
}

} // namespace

// The plane -----------------------------------------------------------------------

TColourPlane::TColourPlane(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("ColourPanel"));
    setFixedSize(256, 256);
}

// X runs across the plane, Y up it, and Z is left to the vertical slider. Each row is a
// permutation of the three tags, so no component is out of reach. FAxis is the row index and must
// stay within 0 to 2.
void TColourPlane::AxisComponents(int& X, int& Y, int& Z) const
{
    // Red - Green, Blue - Red, Green - Blue.
    static constexpr int Axes[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    X = Axes[FAxis][0];
    Y = Axes[FAxis][1];
    Z = Axes[FAxis][2];
}

// Doesn't call OnChange, so code that sets the colour from outside refreshes the other controls
// itself.
void TColourPlane::SetColour(uint32_t Value)
{
    if (Value == FColour)
        return;
    FColour = Value;
    update();
}

void TColourPlane::SetAxis(TAxisConfig Value)
{
    FAxis = Value;
    update();
}

void TColourPlane::paintEvent(QPaintEvent*)
{
    int X, Y, Z;
    AxisComponents(X, Y, Z);
    QImage Image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Z keeps its value from FColour across the whole image. Widget y grows downwards,
            // hence 255 - y, which puts the highest Y value at the top.
            uint32_t C = WithComponent(WithComponent(FColour, X, x), Y, 255 - y);
            Image.setPixel(x, y, ToQColor(C).rgb());
        }
    QPainter P(this);
    P.drawImage(0, 0, Image);
    P.setPen(Qt::white);
    P.drawEllipse(QPoint(Component(FColour, X), 255 - Component(FColour, Y)), 4, 4);
}

void TColourPlane::PickAt(const QPoint& At)
{
    int X, Y, Z;
    AxisComponents(X, Y, Z);
    // A drag can leave the widget while the button is held, so both coordinates are clamped first:
    // a point at (300, -5) gives X = 255 and Y = 255.
    SetColour(WithComponent(WithComponent(FColour, X, qBound(0, At.x(), 255)), Y, 255 - qBound(0, At.y(), 255)));
    if (OnChange)
        OnChange();
}

void TColourPlane::mousePressEvent(QMouseEvent* Event)
{
    PickAt(Event->position().toPoint());
}

void TColourPlane::mouseMoveEvent(QMouseEvent* Event)
{
    // buttons() gives the buttons held during the move; button() is always NoButton for move
    // events.
    if (Event->buttons() & Qt::LeftButton)
        PickAt(Event->position().toPoint());
}

// The window ----------------------------------------------------------------------

TColourPickForm::TColourPickForm(QWidget* Parent) : TkrModal(Parent)
{
    auto* L = new QGridLayout(ClientArea());
    ColourPanel = new TColourPlane(ClientArea());
    ColourTrackBar = new QSlider(Qt::Vertical, ClientArea());
    ColourTrackBar->setObjectName(QStringLiteral("ColourTrackBar"));
    ColourTrackBar->setRange(0, 255);
    L->addWidget(ColourPanel, 0, 0, 6, 1);
    L->addWidget(ColourTrackBar, 0, 1, 6, 1);
    const char* Names[3][3] = {{"RSlider", "RedBox", "Red"}, {"GSlider", "GreenBox", "Green"},
                               {"BSlider", "BlueBox", "Blue"}};
    for (int Tag = 0; Tag < 3; ++Tag) {
        auto* Label = new QLabel(QString::fromLatin1(Names[Tag][2]), ClientArea());
        Sliders[Tag] = new QSlider(Qt::Horizontal, ClientArea());
        Sliders[Tag]->setObjectName(QString::fromLatin1(Names[Tag][0]));
        Sliders[Tag]->setRange(0, 255);
        Sliders[Tag]->setSingleStep(1);
        Boxes[Tag] = new QLineEdit(ClientArea());
        Boxes[Tag]->setObjectName(QString::fromLatin1(Names[Tag][1]));
        L->addWidget(Label, Tag, 2);
        L->addWidget(Sliders[Tag], Tag, 3);
        L->addWidget(Boxes[Tag], Tag, 4);
        connect(Sliders[Tag], &QSlider::valueChanged, this, [this, Tag](int Value) {
            if (!FUpdating)
                SetComponent(Tag, Value);
        });
        // textEdited, unlike textChanged, is not emitted by setText, so the refill needs no guard
        // here. Text that isn't a number from 0 to 255 leaves the colour alone and is overwritten
        // by the refill: typing 6 after 25 puts 25 back.
        connect(Boxes[Tag], &QLineEdit::textEdited, this, [this, Tag](const QString& Text) {
            bool Ok = false;
            const int Value = Text.toInt(&Ok);
            if (Ok && Value >= 0 && Value <= 255)
                ColourPanel->SetColour(WithComponent(ColourPanel->Colour(), Tag, Value));
            UpdateControls();
        });
    }
    OldColour = new QFrame(ClientArea());
    OldColour->setObjectName(QStringLiteral("OldColour"));
    OldColour->setMinimumSize(60, 30);
    FNewColour = new QFrame(ClientArea());
    FNewColour->setObjectName(QStringLiteral("NewColour"));
    FNewColour->setMinimumSize(60, 30);
    L->addWidget(OldColour, 3, 3);
    L->addWidget(FNewColour, 3, 4);
    AxisBox = new QComboBox(ClientArea());
    AxisBox->setObjectName(QStringLiteral("AxisBox"));
    // Adding the first item moves the index from -1 to 0; as the handler is connected afterwards,
    // it doesn't run for that. The item order must match Configs below.
    AxisBox->addItems({QStringLiteral("Red - Green"), QStringLiteral("Blue - Red"), QStringLiteral("Green - Blue")});
    L->addWidget(AxisBox, 4, 3, 1, 2);
    connect(AxisBox, &QComboBox::currentIndexChanged, this, [this](int Index) {
        static constexpr TAxisConfig Configs[] = {acXYZ, acYZX, acZXY};
        ColourPanel->SetAxis(Configs[qBound(0, Index, 2)]);
        UpdateControls();
    });
    ColourPanel->OnChange = [this] { UpdateControls(); };
    connect(ColourTrackBar, &QSlider::valueChanged, this, [this](int Value) {
        if (FUpdating)
            return;
        int X, Y, Z;
        // Looked up at each change, because the slider's component depends on the axes chosen at
        // that moment.
        ColourPanel->AxisComponents(X, Y, Z);
        SetComponent(Z, Value);
    });
}

void TColourPickForm::SetComponent(int Tag, int Value)
{
    ColourPanel->SetColour(WithComponent(ColourPanel->Colour(), Tag, Value));
    UpdateControls();
}

void TColourPickForm::SetOldColour(uint32_t Value)
{
    FOld = Value;
    Paint(OldColour, Value);
    ColourPanel->SetColour(Value);
    UpdateControls();
}

uint32_t TColourPickForm::NewColour() const
{
    return ColourPanel->Colour();
}

void TColourPickForm::FormShow()
{
    SetCommonName(QStringLiteral("Colour Picker"));
    TkrModal::FormShow();
    // Starts each showing from the old colour, dropping any earlier pick, so SetOldColour has to
    // be called before the dialog is shown.
    ColourPanel->SetColour(FOld);
    UpdateControls();
}

void TColourPickForm::UpdateControls()
{
    TkrModal::UpdateControls();
    if (FUpdating)
        return;
    // setValue emits valueChanged synchronously, so the flag must be up before the first slider is
    // moved and down only after the last.
    FUpdating = true;
    const uint32_t C = ColourPanel->Colour();
    for (int Tag = 0; Tag < 3; ++Tag) {
        Sliders[Tag]->setValue(Component(C, Tag));
        Boxes[Tag]->setText(QString::number(Component(C, Tag)));
    }
    int X, Y, Z;
    ColourPanel->AxisComponents(X, Y, Z);
    ColourTrackBar->setValue(Component(C, Z));
    Paint(FNewColour, C);
    FUpdating = false;
}

uint32_t TColourPickForm::PickColour(uint32_t Old)
{
    TColourPickForm Form;
    Form.SetWindowType(wtColourPick);
    Form.SetOldColour(Old);
    return Form.exec() == mrOk ? Form.NewColour() : Old;
}

void RegisterColourPicker(TCommandHub& Hub)
{
    Hub.SetColourPicker([](uint32_t Old) { return TColourPickForm::PickColour(Old); });
}
