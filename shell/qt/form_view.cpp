#include "shell/qt/form_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <climits>
#include <functional>
#include <tuple>

#include "shell/qt/text.h"

namespace shell::qt {

namespace {

// A line or a rectangle drawn on the form's surface; clicks pass through.
class Figure : public QWidget {
public:
    Figure(bool isLine, QPointF a, QPointF b, QWidget* parent) : QWidget(parent), line_(isLine), a_(a), b_(b)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setColors(QColor pen, std::optional<QColor> fill)
    {
        pen_ = pen;
        fill_ = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(pen_, 1));
        if (line_) {
            p.drawLine(a_, b_);
        } else {
            if (fill_) p.setBrush(*fill_);
            p.drawRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
        }
    }

private:
    bool line_;
    QPointF a_, b_;
    QColor pen_ = Qt::black;
    std::optional<QColor> fill_;
};

// How far a frame's title stands in from its left and right edges.
constexpr int kFrameTitleInset = 8;

// A frame as the design draws it: an etched border whose top line runs
// through the middle of the title, above the first row of the controls in it.
// The title has a font of its own, so that the design font of a frame, or a
// title fitted to a smaller one, does not pass to the controls in the frame.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent), titleFont_(font()) {}
    const QFont& titleFont() const { return titleFont_; }
    void setTitleFont(const QFont& f)
    {
        if (f == titleFont_) return;
        titleFont_ = f;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QString shown = shownCaption(this, title());
        const QFontMetrics fm(titleFont_);
        const int y = frameLineY(this);
        QRect titleRect;
        if (!shown.isEmpty()) {
            const int room = std::max(0, width() - 2 * kFrameTitleInset);
            titleRect = QRect(kFrameTitleInset - 2, 0, std::min(fm.horizontalAdvance(shown), room) + 4, fm.height());
            p.setClipRegion(QRegion(rect()).subtracted(titleRect));
        }
        const QRect border(0, y, width() - 2, height() - y - 2);
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(border.translated(1, 1));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(border);
        if (shown.isEmpty()) return;
        p.setClipping(false);
        p.setFont(titleFont_);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        style()->drawItemText(&p, titleRect.adjusted(2, 0, -2, 0), flags, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    }

private:
    QFont titleFont_;
};

void setShownFont(QWidget* w, const QFont& font)
{
    if (auto* f = dynamic_cast<FrameBox*>(w))
        f->setTitleFont(font);
    else if (w->font() != font)
        w->setFont(font);
}

bool lightweight(Kind k) { return k == Kind::Label || k == Kind::Line || k == Kind::Shape || k == Kind::Image; }

QStringList toList(const std::vector<std::string>& items)
{
    QStringList l;
    l.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& i : items) l << qs(i);
    return l;
}

void setRole(QWidget* w, QPalette::ColorRole role, const std::optional<Rgb>& c, bool fill = false)
{
    // A text colour of the design holds while the control is enabled; a
    // disabled control shows the system's greyed text so it looks disabled.
    const bool textRole = role == QPalette::WindowText || role == QPalette::ButtonText || role == QPalette::Text;
    const QPalette system;
    QPalette p = w->palette();
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool designed = c && !(textRole && group == QPalette::Disabled);
        const QColor want = designed ? toColor(*c) : system.color(group, role);
        if (p.color(group, role) != want) {
            p.setColor(group, role, want);
            changed = true;
        }
    }
    if (changed) w->setPalette(p);
    if (fill && w->autoFillBackground() != c.has_value()) w->setAutoFillBackground(c.has_value());
}

QRect geometryOf(const ControlSpec& s) { return QRect(px(s.left), px(s.top), px(s.width), px(s.height)); }

bool captioned(Kind k) { return k == Kind::Label || k == Kind::Button || k == Kind::Option || k == Kind::Check || k == Kind::Frame; }

// A picture file by its bare name: from the working folder, else from beside
// the executable, where the build puts the pictures. Missing or unreadable
// everywhere: an empty picture.
QPixmap loadPicture(const std::string& file)
{
    QPixmap picture;
    if (file.empty()) return picture;
    for (const QDir& dir : {QDir::current(), QDir(QCoreApplication::applicationDirPath())})
        if (picture.load(dir.filePath(qs(file)))) break;
    return picture;
}

}  // namespace

QString shownCaption(const QWidget* w, const QString& text)
{
    if (qobject_cast<const QLabel*>(w)) return text;  // labels show their text as it is
    // Buttons, option buttons, check boxes and frames take "&" as the mark of
    // a mnemonic and show "&&" as one "&".
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

QRect captionRoom(const QWidget* w)
{
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        // The bevel's frame and a pixel of air on either side.
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).adjusted(1, 0, -1, 0);
    }
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(w);
        opt.rect = w->rect();
        const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
        return w->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, w);
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The title sits on the top line, inset from both sides.
        return g->rect().adjusted(kFrameTitleInset, 0, -kFrameTitleInset, 0);
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->indent() < 0 && l->frameWidth() > 0) {
            const int indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
            if (l->alignment() & Qt::AlignLeft) r.setLeft(r.left() + indent);
            if (l->alignment() & Qt::AlignRight) r.setRight(r.right() - indent);
        }
        return r;
    }
    return w->rect();
}

bool captionFits(const QWidget* w, const QFont& font, const QString& text)
{
    const QString shown = shownCaption(w, text);
    if (shown.isEmpty()) return true;
    const QRect room = captionRoom(w);
    const QFontMetrics fm(font);
    auto* l = qobject_cast<const QLabel*>(w);
    if (l && l->wordWrap()) {
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap | Qt::AlignLeft, shown);
        return need.width() <= room.width() && need.height() <= room.height();
    }
    int widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest <= room.width();
}

QRect textRoom(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->rect();
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        // The line edit keeps two pixels of air on either side of its text.
        const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        return contents.marginsRemoved(e->textMargins()).adjusted(2, 0, -2, 0);
    }
    if (auto* b = qobject_cast<const QComboBox*>(w)) {
        if (const QLineEdit* e = b->lineEdit()) return textRoom(e).translated(e->pos());
        QStyleOptionComboBox opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        opt.editable = false;
        opt.frame = b->hasFrame();
        const QRect field = b->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, b);
        return field.adjusted(1, 0, -1, 0);
    }
    return w->rect();
}

namespace {

// The fonts a caption or a box's text may be shown in, in the order they are
// tried: the design font; then a half point at a time down to three quarters
// of the design size, the face and then its narrow cut at each size (the
// tallest letters that fit read best). The last is the narrowest.
std::vector<QFont> fitCandidates(const QFont& design)
{
    std::vector<QFont> fonts{design};
    const double points = design.pointSizeF() > 0 ? design.pointSizeF() : 8.0;
    for (double size = points; size >= points * 0.75 - 1e-9; size -= 0.5) {
        QFont face = design;
        face.setPointSizeF(size);
        QFont narrow = face;
        QStringList families = narrow.families();
        families.prepend(QStringLiteral("Liberation Sans Narrow"));
        narrow.setFamilies(families);
        if (size < points) fonts.push_back(face);
        fonts.push_back(narrow);
    }
    return fonts;
}

// The first of the candidates the text fits; else the narrowest. Most
// texts fit the design font, and the others are then not asked for.
QFont fittedFont(const QFont& design, const std::function<const std::vector<QFont>&()>& candidates,
                 const std::function<bool(const QFont&)>& fits)
{
    if (fits(design)) return design;
    const std::vector<QFont>& fonts = candidates();
    for (size_t i = 1; i < fonts.size(); ++i)
        if (fits(fonts[i])) return fonts[i];
    return fonts.back();
}

// A long text (a binary line of a data file) is measured a piece from its
// start at a time, four times longer each time, instead of shaped whole: a
// piece wider than the room by more than what the cut can change (kerning
// or a ligature across it; two of the widest letters) already rules the
// whole text out. The length of the first such piece; the text's own length
// when none is.
qsizetype pieceWiderThan(const QString& text, const QFontMetrics& fm, int room, int widest)
{
    const int width = room + 2 * widest + 1;
    for (qsizetype n = std::max<qsizetype>(64, room); n < text.size(); n *= 4) {
        if (text[n - 1].isHighSurrogate()) ++n;  // not between the halves of a letter
        if (fm.horizontalAdvance(text.left(n)) > width) return n;
    }
    return text.size();
}

// The width a one-line box gives its text: an edit line leaves a pixel for
// its cursor after the text.
int textWidthRoom(const QWidget* w)
{
    auto* combo = qobject_cast<const QComboBox*>(w);
    const bool edit = qobject_cast<const QLineEdit*>(w) || (combo && combo->isEditable());
    return textRoom(w).width() - (edit ? 1 : 0);
}

bool textFits(const QWidget* w, const QFont& font, const QString& text)
{
    if (text.isEmpty()) return true;
    const int room = textWidthRoom(w);
    const QFontMetrics fm(font);
    return pieceWiderThan(text, fm, room, fm.maxWidth()) == text.size() && fm.horizontalAdvance(text) <= room;
}

// The font a box shows a text in. A text shrinks with the size of its face,
// so the narrowest candidates are the face and its narrow cut at the
// smallest size: a long text too wide for both fits none of the others, and
// takes the last candidate at once. `part` is then set to the length of a
// start of the text wider than the box shows of it in that font.
QFont fittedTextFont(const QWidget* w, const QFont& design,
                     const std::function<const std::vector<QFont>&()>& candidates, const QString& text,
                     qsizetype& part)
{
    const int room = textWidthRoom(w);
    if (text.size() > std::max<qsizetype>(64, room)) {
        const std::vector<QFont>& fonts = candidates();
        const QFont& narrow = fonts.back();
        const QFont& face = fonts[fonts.size() - 2];  // the design itself when there is one size
        const int widest = std::max(QFontMetrics(fonts[0]).maxWidth(), QFontMetrics(fonts[1]).maxWidth());
        const qsizetype piece = pieceWiderThan(text, QFontMetrics(narrow), room, widest);
        if (piece < text.size() && pieceWiderThan(text, QFontMetrics(face), room, widest) < text.size()) {
            part = piece;
            return narrow;
        }
    }
    return fittedFont(design, candidates, [&](const QFont& f) { return textFits(w, f, text); });
}

}  // namespace

QFont shownFont(const QWidget* w)
{
    if (auto* f = dynamic_cast<const FrameBox*>(w)) return f->titleFont();
    return w->font();
}

int frameLineY(const QWidget* frame)
{
    auto* g = qobject_cast<const QGroupBox*>(frame);
    if (!g || g->title().isEmpty()) return 0;
    return QFontMetrics(shownFont(g)).height() / 2;
}

FormView::FormView(Form& form, QWidget* parent) : QWidget(parent), form_(&form)
{
    setObjectName(qs(form.name()));
    setFont(defaultFormFont());
    const FormSpec& spec = form.spec();
    if (spec.back) setRole(this, QPalette::Window, spec.back, true);
    if (spec.width > 0 && spec.height > 0) {
        designSize_ = QSize(px(spec.width), px(spec.height));
        if (spec.sizable)
            resize(px(spec.width), px(spec.height));
        else
            setFixedSize(px(spec.width), px(spec.height));
    }

    // Frames first (a frame may sit in another frame), then the rest.
    auto& controls = form.controls();
    std::vector<bool> done(controls.size(), false);
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            if (done[i] || c.kind() != Kind::Frame) continue;
            QWidget* container = this;
            if (!c.spec.parent.empty()) {
                const auto it = widgets_.find(c.spec.parent);
                if (it == widgets_.end()) continue;
                container = it->second;
            }
            widgets_[c.name()] = build(c, container);
            done[i] = progress = true;
        }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (done[i] || c.kind() == Kind::Menu || c.kind() == Kind::MenuItem) continue;
        QWidget* container = this;
        const auto it = c.spec.parent.empty() ? widgets_.end() : widgets_.find(c.spec.parent);
        if (it != widgets_.end() && qobject_cast<QGroupBox*>(it->second)) container = it->second;
        if (QWidget* w = build(c, container)) widgets_[c.name()] = w;
    }
    // Labels, lines, shapes and pictures lie on the surface under the
    // controls that take input, in the order of the table.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (lightweight(it->kind()))
            if (QWidget* w = widget(it->name())) w->lower();
    for (const auto& [name, w] : widgets_) names_[w] = name;
    groupLists();
    applyTabOrder();
    // A click (or any other way the focus moves) tells the model.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!form_) return;
        const std::string name = controlOf(now);
        if (name.empty()) return;
        form_->setFocus(name);
        markKeyboardFocus(now);
    });
    syncAll();
}

FormView::~FormView()
{
    // Widgets about to go may still signal; nothing reaches the form now.
    form_ = nullptr;
}

QSize FormView::sizeHint() const { return designSize_.isValid() ? designSize_ : QWidget::sizeHint(); }

void FormView::groupLists()
{
    if (!form_) return;
    // One column of labels: the same container, left edge and font.
    std::map<std::tuple<std::string, int, QString>, std::vector<std::string>> columns;
    for (const Control& c : form_->controls()) {
        if (c.kind() != Kind::Label) continue;
        const auto design = designFonts_.find(c.name());
        if (design == designFonts_.end()) continue;
        columns[{c.spec.parent, c.spec.left, design->second.key()}].push_back(c.name());
    }
    for (const auto& [key, names] : columns)
        if (names.size() > 1)
            for (const auto& n : names) listOf_[n] = names;
}

QWidget* FormView::widget(std::string_view control) const
{
    const auto it = widgets_.find(control);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormView::build(const Control& c, QWidget* container)
{
    const ControlSpec& s = c.spec;
    const std::string name = s.name;
    QWidget* w = nullptr;
    switch (s.kind) {
    case Kind::Label: {
        auto* l = new QLabel(container);
        l->setTextFormat(Qt::PlainText);
        const Qt::Alignment h = s.align == Align::Right ? Qt::AlignRight
                                : s.align == Align::Center ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
        l->setAlignment(h | Qt::AlignTop);
        if (s.border) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(1);
        }
        w = l;
        break;
    }
    case Kind::TextBox:
        if (s.multiline) {
            auto* e = new QPlainTextEdit(container);
            e->setTabChangesFocus(true);  // Tab leaves the box as in any other
            connect(e, &QPlainTextEdit::textChanged, this, [this, e, name] { userText(name, e->toPlainText()); });
            w = e;
        } else {
            auto* e = new QLineEdit(container);
            e->installEventFilter(this);  // the whole of a long text as the user reaches it
            connect(e, &QLineEdit::textEdited, this, [this, name](const QString& t) { userText(name, t); });
            w = e;
        }
        break;
    case Kind::Button: {
        auto* b = new QPushButton(container);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, name] { userClick(name); });
        w = b;
        break;
    }
    case Kind::Option: {
        auto* r = new QRadioButton(container);
        r->setAutoExclusive(false);  // the model keeps one option of a container checked
        connect(r, &QRadioButton::clicked, this, [this, name] { userClick(name); });
        w = r;
        break;
    }
    case Kind::Check: {
        auto* b = new QCheckBox(container);
        connect(b, &QCheckBox::clicked, this, [this, name] { userClick(name); });
        w = b;
        break;
    }
    case Kind::Combo: {
        auto* b = new QComboBox(container);
        b->setEditable(!s.dropdownList);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setMaxVisibleItems(8);
        if (b->isEditable()) {
            b->setCompleter(nullptr);
            b->lineEdit()->installEventFilter(this);  // Enter picks nothing
            connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, name](const QString& t) { userText(name, t); });
            // Qt picks the entry matching the typed text when the field loses
            // the focus and reports it as activated; only a choice from the
            // list is a pick here.
            QObject::disconnect(b->lineEdit(), &QLineEdit::editingFinished, b, nullptr);
        }
        connect(b, &QComboBox::activated, this, [this, name](int i) { userPick(name, i); });
        w = b;
        break;
    }
    case Kind::List: {
        auto* l = new QListWidget(container);
        connect(l, &QListWidget::currentRowChanged, this, [this, name](int row) {
            if (row >= 0) userPick(name, row);
        });
        w = l;
        break;
    }
    case Kind::Frame:
        w = new FrameBox(container);
        break;
    case Kind::Image: {
        auto* l = new QLabel(container);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setScaledContents(false);
        const QPixmap picture = loadPicture(s.picture);
        l->setGeometry(geometryOf(s));
        if (!picture.isNull()) {
            l->setPixmap(picture);
            l->resize(picture.size());
        }
        l->setObjectName(qs(name));
        return l;
    }
    case Kind::Line: {
        const QPoint a(px(s.left), px(s.top)), b(px(s.width), px(s.height));
        const QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
        auto* f = new Figure(true, QPointF(a - box.topLeft()) + QPointF(0.5, 0.5),
                             QPointF(b - box.topLeft()) + QPointF(0.5, 0.5), container);
        f->setGeometry(box);
        f->setObjectName(qs(name));
        return f;
    }
    case Kind::Shape: {
        auto* f = new Figure(false, {}, {}, container);
        w = f;
        break;
    }
    case Kind::Menu:
    case Kind::MenuItem:
        return nullptr;
    }
    w->setObjectName(qs(name));
    w->setGeometry(geometryOf(s));
    if (!s.fontName.empty() || s.fontSize > 0 || s.bold || s.underline) {
        const std::string family = s.fontName.empty() ? "MS Sans Serif" : s.fontName;
        QFont f = mappedFont(family, s.fontSize > 0 ? s.fontSize : 8, s.bold);
        f.setUnderline(s.underline);
        setShownFont(w, f);
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const bool severalLines = c.text.find('\n') != std::string::npos;
        l->setWordWrap(severalLines || l->height() >= 2 * l->fontMetrics().height());
    }
    if (!focusableKind(s.kind)) w->setFocusPolicy(Qt::NoFocus);
    if (captioned(s.kind) || (s.kind == Kind::TextBox && !s.multiline) || s.kind == Kind::Combo)
        designFonts_[name] = shownFont(w);
    return w;
}

std::string FormView::controlOf(const QWidget* w) const
{
    if (!w || !isAncestorOf(w)) return {};
    for (; w && w != this; w = w->parentWidget()) {
        const auto it = names_.find(w);
        if (it != names_.end()) return it->second;
    }
    return {};
}

void FormView::applyTabOrder()
{
    if (!form_) return;
    QWidget* previous = nullptr;
    for (const auto& name : form_->focusChain()) {
        QWidget* w = widget(name);
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void FormView::showFocus()
{
    if (!form_) return;
    QWidget* w = widget(form_->focus());
    if (!w) return;
    if (controlOf(QApplication::focusWidget()) != form_->focus()) w->setFocus(Qt::OtherFocusReason);
    if (w->hasFocus() || w->isAncestorOf(QApplication::focusWidget())) markKeyboardFocus(w);
}

void FormView::markKeyboardFocus(QWidget* w)
{
    // The engineer works these forms from the keyboard: the focus shows as
    // the style draws a keyboard focus, whether it came by Tab, by a click
    // or with the form's first show.
    QWidget* top = window();
    if (!top->testAttribute(Qt::WA_KeyboardFocusChange)) top->setAttribute(Qt::WA_KeyboardFocusChange);
    w->update();
    if (QWidget* control = widget(controlOf(w)); control && control != w) control->update();
}

bool FormView::focusNextPrevChild(bool next)
{
    if (!form_ || form_->focusChain().empty()) return QWidget::focusNextPrevChild(next);
    const std::string here = controlOf(QApplication::focusWidget());
    if (!here.empty()) form_->setFocus(here);
    QWidget* w = widget(form_->tab(next));
    if (!w) return false;
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FormView::fitCaption(const Control& c, QWidget* w)
{
    const auto design = designFonts_.find(c.name());
    if (design == designFonts_.end()) return;
    const QString text = qs(c.text);
    const auto done = fittedText_.find(c.name());
    if (done != fittedText_.end() && done->second == text) return;
    // Labels of one list take the first font that fits every one of them,
    // so the list reads as one.
    struct Member {
        std::string name;
        QWidget* widget;
        QString text;
    };
    std::vector<Member> members;
    const auto list = listOf_.find(c.name());
    if (list == listOf_.end()) {
        members.push_back({c.name(), w, text});
    } else {
        for (const auto& n : list->second)
            if (QWidget* m = widget(n); m && form_ && form_->has(n))
                members.push_back({n, m, qs(form_->control(n).text)});
    }
    const auto candidates = [&]() -> const std::vector<QFont>& { return fitFonts(design->second); };
    const QFont chosen = fittedFont(design->second, candidates, [&](const QFont& f) {
        return std::all_of(members.begin(), members.end(),
                           [&](const Member& m) { return captionFits(m.widget, f, m.text); });
    });
    for (const Member& m : members) {
        fittedText_[m.name] = m.text;
        setShownFont(m.widget, chosen);
    }
}

const std::vector<QFont>& FormView::fitFonts(const QFont& design)
{
    std::vector<QFont>& fonts = fitFonts_[design.key()];
    if (fonts.empty()) fonts = fitCandidates(design);
    return fonts;
}

qsizetype FormView::fitText(const Control& c, QWidget* w, const QString& shown)
{
    const auto design = designFonts_.find(c.name());
    if (design == designFonts_.end()) return -1;
    const auto done = fittedText_.find(c.name());
    if (done != fittedText_.end() && done->second == shown) return -1;
    fittedText_[c.name()] = shown;
    // A number the program writes shows whole, as a caption does; where even
    // the smallest font cannot hold it, it shows from its start.
    qsizetype part = -1;
    const auto candidates = [&]() -> const std::vector<QFont>& { return fitFonts(design->second); };
    const QFont chosen = fittedTextFont(w, design->second, candidates, shown, part);
    if (w->font() == chosen) return part;
    // A combo's list keeps the design font: only its shown entry is fitted.
    if (auto* b = qobject_cast<QComboBox*>(w); b && b->view()->font() != design->second)
        b->view()->setFont(design->second);
    w->setFont(chosen);
    return part;
}

void FormView::syncAll()
{
    if (!form_) return;
    for (const Control& c : form_->controls()) sync(c);
}

void FormView::sync(const Control& c)
{
    QWidget* w = widget(c.name());
    if (!w) return;
    const QSignalBlocker block(w);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
    if (w->isHidden() == c.visible) w->setVisible(c.visible);
    const QString text = qs(c.text);

    switch (c.kind()) {
    case Kind::Label:
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text() != text) l->setText(text);
            setRole(l, QPalette::Window, c.back, true);
            setRole(l, QPalette::WindowText, c.fore);
        }
        break;
    case Kind::TextBox:
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const auto whole = partOf_.find(c.name());
            if (whole != partOf_.end() ? whole->second != text : e->text() != text) {
                const qsizetype part = fitText(c, e, text);  // the font first: a long text is laid out once
                // A line edit lays out and keeps every letter it holds (some
                // fifty bytes each), so a box without the focus holds of a
                // text far wider than itself only what it shows; the whole
                // text goes in before the user can reach it.
                QString held = text;
                if (!e->hasFocus()) {
                    const QFontMetrics fm(e->font());
                    held.truncate(part >= 0 ? part : pieceWiderThan(text, fm, textWidthRoom(e), fm.maxWidth()));
                }
                if (held.size() < text.size())
                    partOf_[c.name()] = text;
                else if (whole != partOf_.end())
                    partOf_.erase(whole);
                e->setText(held);
                if (!e->hasFocus()) e->setCursorPosition(0);  // a text set by the program shows from its start
            }
            e->setReadOnly(c.locked);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            QString want = text;
            want.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (p->toPlainText() != want) p->setPlainText(want);
            p->setReadOnly(c.locked);
        }
        setRole(w, QPalette::Base, c.back);
        setRole(w, QPalette::Text, c.fore);
        break;
    case Kind::Button:
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text() != text) b->setText(text);
            setRole(b, QPalette::Button, c.back);
            setRole(b, QPalette::ButtonText, c.fore);
        }
        break;
    case Kind::Option:
    case Kind::Check:
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text() != text) b->setText(text);
            if (b->isChecked() != c.checked) b->setChecked(c.checked);
            setRole(b, QPalette::Window, c.back, true);
            setRole(b, QPalette::WindowText, c.fore);
        }
        break;
    case Kind::Combo:
        if (auto* b = qobject_cast<QComboBox*>(w)) {
            const QStringList items = toList(c.items);
            bool same = b->count() == items.size();
            for (int i = 0; same && i < items.size(); ++i) same = b->itemText(i) == items[i];
            if (!same) {
                b->clear();
                b->addItems(items);
            }
            // An edit text is fitted before it is set, so a long one is laid
            // out once; the shown entry of a list is fitted below.
            const bool fit = typing_ != c.name();
            if (fit && b->isEditable()) fitText(c, b, text);
            int index = c.listIndex;
            if (index < 0 || index >= b->count() || b->itemText(index) != text) {
                index = b->isEditable() ? -1 : static_cast<int>(b->findText(text, Qt::MatchExactly));
            }
            bool moved = false;
            if (b->currentIndex() != index) {
                b->setCurrentIndex(index);
                moved = true;
            }
            if (b->isEditable() && b->currentText() != text) {
                b->setEditText(text);
                moved = true;
            }
            // The shown entry fits the box, but for a text the user is typing,
            // which scrolls; a text set by the program shows from its start.
            if (fit) fitText(c, b, b->currentText());
            if (moved && b->lineEdit() && !b->lineEdit()->hasFocus()) b->lineEdit()->setCursorPosition(0);
            setRole(b, QPalette::Base, c.back);
            setRole(b, QPalette::Text, c.fore);
        }
        break;
    case Kind::List:
        if (auto* l = qobject_cast<QListWidget*>(w)) {
            const QStringList items = toList(c.items);
            bool same = l->count() == items.size();
            for (int i = 0; same && i < items.size(); ++i) same = l->item(i)->text() == items[i];
            if (!same) {
                l->clear();
                l->addItems(items);
            }
            if (l->currentRow() != c.listIndex) l->setCurrentRow(c.listIndex);
            setRole(l, QPalette::Base, c.back);
            setRole(l, QPalette::Text, c.fore);
        }
        break;
    case Kind::Frame:
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title() != text) g->setTitle(text);
            setRole(g, QPalette::Window, c.back, true);
            setRole(g, QPalette::WindowText, c.fore);
        }
        break;
    case Kind::Line:
    case Kind::Shape:
        if (auto* f = dynamic_cast<Figure*>(w)) {
            std::optional<QColor> fill;
            if (c.back) fill = toColor(*c.back);
            f->setColors(c.fore ? toColor(*c.fore) : QColor(Qt::black), fill);
        }
        break;
    case Kind::Image:
    case Kind::Menu:
    case Kind::MenuItem:
        break;
    }
    if (captioned(c.kind())) fitCaption(c, w);
}

bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    auto* e = qobject_cast<QLineEdit*>(watched);
    // Enter in an editable combo would choose the entry matching the text
    // and fire its Click; only a choice from the list does that.
    if (event->type() == QEvent::KeyPress && e && qobject_cast<QComboBox*>(e->parentWidget())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    // A box holding part of a long text takes the whole of it as the user
    // reaches it (by the focus, or by dropping text on it), before the box
    // itself handles the event; it still shows from its start.
    if (e && (event->type() == QEvent::FocusIn || event->type() == QEvent::DragEnter)) {
        const auto part = partOf_.find(controlOf(e));
        if (part != partOf_.end()) {
            const QString whole = part->second;
            partOf_.erase(part);
            const QSignalBlocker block(e);
            e->setText(whole);
            e->setCursorPosition(0);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormView::refresh(const std::string& name)
{
    if (form_ && form_->has(name)) sync(form_->control(name));
}

void FormView::userText(const std::string& name, const QString& text)
{
    if (!form_) return;
    QPointer<FormView> self(this);
    typing_ = name;
    form_->setText(name, ss(text));
    if (!self) return;
    refresh(name);
    typing_.clear();
}

void FormView::userClick(const std::string& name)
{
    if (!form_) return;
    QPointer<FormView> self(this);
    form_->click(name);
    if (self) refresh(name);  // an option clicked twice stays checked
}

void FormView::userPick(const std::string& name, int index)
{
    if (!form_) return;
    QPointer<FormView> self(this);
    form_->pick(name, index);
    if (self) refresh(name);
}

}  // namespace shell::qt
