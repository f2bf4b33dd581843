#include "ui/NameListBox.h"

#include <QAbstractItemView>
#include <QListView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

QColor ToQColor(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Draws the open list's items with the list's own layout.
class NameItemDelegate : public QStyledItemDelegate {
 public:
  explicit NameItemDelegate(TNameListBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    box_->drawItem(*p, option.rect, 0, index.row(), selected);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), option.fontMetrics.height() + 2);
  }

 private:
  TNameListBox* box_;
};

}  // namespace

int TNameListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant TNameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(items_.size())) return {};
  const RColor& item = items_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return QStringView(item.Name).toString();
  if (role == kValueRole) return item.Value;
  return {};
}

void TNameListModel::setItems(TRColorArray items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

TNameListBox::TNameListBox(QWidget* parent) : QComboBox(parent), model_(new TNameListModel(this)) {
  setModel(model_);
  setMaxVisibleItems(16);
}

// The open list is set up when it first opens: the window's first picture
// shows only the closed face, which looks the same either way. That includes
// the size policy: setting it makes Qt build the default open list at once,
// only for it to be replaced here.
void TNameListBox::showPopup() {
  preparePopup();
  QComboBox::showPopup();
}

void TNameListBox::preparePopup() {
  if (popupPrepared_) return;
  popupPrepared_ = true;
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* list = new QListView(this);
  list->setUniformItemSizes(true);  // 1,417 items of one height: no per-item measuring
  setView(list);
  setItemDelegate(new NameItemDelegate(this));
  // Sixteen rows at a time; without this some styles open the list as a menu as tall as the screen.
  setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

void TNameListBox::setItems(TRColorArray items) {
  model_->setItems(std::move(items));
  setCurrentIndex(-1);
}

int TNameListBox::swatchWidth() const { return widthSource_ ? widthSource_->width() : 27; }

void TNameListBox::drawItem(QPainter& p, const QRect& r, int listLeft, int row, bool selected) const {
  const QPalette& pal = palette();
  p.fillRect(r, selected ? pal.highlight() : pal.base());
  if (row < 0 || row >= static_cast<int>(items().size())) return;
  const RColor& item = items()[static_cast<std::size_t>(row)];
  // The swatch's right edge is measured from the list's left edge, so every
  // swatch ends at the same place whatever the item's indent.
  const int w = swatchWidth();
  const QRect swatch(QPoint(r.left() + 3, r.top() + 1), QPoint(listLeft + w - 4, r.bottom() - 1));
  p.fillRect(swatch, ToQColor(item.Value));
  p.setPen(selected ? pal.highlightedText().color() : pal.text().color());
  const QRect text(r.left() + w + 2, r.top() + 1, r.width() - w - 2, r.height() - 1);
  p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStringView(item.Name).toString());
}

void TNameListBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  opt.currentText.clear();
  opt.currentIcon = QIcon();
  p.drawComplexControl(QStyle::CC_ComboBox, opt);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  p.save();
  p.setClipRect(field);
  drawItem(p, field, 0, currentIndex(), hasFocus());
  p.restore();
}
