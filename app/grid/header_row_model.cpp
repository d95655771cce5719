/*
 * Shows a table model with one more row on top, filled from its horizontal headers. Reads and
 * writes below that row go to the table with the row number lowered by one, and the table's
 * signals come back with it raised by one. The counts are kept here and change only between the
 * begin and end calls of an insertion, removal or reset, so that the views see them change in step
 * with the signals.
 */
#include "app/grid/header_row_model.h"

namespace mincard {

HeaderRowModel::HeaderRowModel(QAbstractItemModel& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  using Model = QAbstractItemModel;
  connect(
      &table_, &Model::dataChanged, this,
      [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
        emit dataChanged(FromTable(topLeft), FromTable(bottomRight), roles);
      });
  // A changed column header is a changed cell of row 0. Vertical headers have no cell here, so
  // their changes are not passed on.
  connect(&table_, &Model::headerDataChanged, this,
          [this](Qt::Orientation orientation, int first, int last) {
            if (orientation == Qt::Horizontal) emit dataChanged(index(0, first), index(0, last));
          });
  // The table's rows are this model's from row 1 on; its columns are the same.
  connect(&table_, &Model::rowsAboutToBeInserted, this,
          [this](const QModelIndex&, int first, int last) {
            // New table rows 2 to 3 are rows 3 to 4 here.
            beginInsertRows({}, first + 1, last + 1);
          });
  connect(&table_, &Model::rowsInserted, this, [this] {
    // The counts are taken once the table has changed but before the end call, during which views
    // may already ask for the new size.
    TakeCounts();
    endInsertRows();
  });
  connect(&table_, &Model::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) {
            beginRemoveRows({}, first + 1, last + 1);
          });
  connect(&table_, &Model::rowsRemoved, this, [this] {
    TakeCounts();
    endRemoveRows();
  });
  connect(&table_, &Model::columnsAboutToBeInserted, this,
          [this](const QModelIndex&, int first, int last) { beginInsertColumns({}, first, last); });
  connect(&table_, &Model::columnsInserted, this, [this] {
    TakeCounts();
    endInsertColumns();
  });
  connect(&table_, &Model::columnsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) { beginRemoveColumns({}, first, last); });
  connect(&table_, &Model::columnsRemoved, this, [this] {
    TakeCounts();
    endRemoveColumns();
  });
  connect(&table_, &Model::modelAboutToBeReset, this, [this] { beginResetModel(); });
  connect(&table_, &Model::modelReset, this, [this] {
    TakeCounts();
    endResetModel();
  });
  // The table may already hold rows, for which no signal will come.
  TakeCounts();
}

void HeaderRowModel::TakeCounts() {
  rows_ = table_.rowCount() + 1;
  columns_ = table_.columnCount();
}

QModelIndex HeaderRowModel::index(int row, int column, const QModelIndex& parent) const {
  // A valid parent gives no index, since cells have no children.
  if (parent.isValid() || row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
  return createIndex(row, column);
}

QModelIndex HeaderRowModel::TableIndex(const QModelIndex& index) const {
  // An index of another model is refused, as its numbers would otherwise pick an unrelated cell of
  // the table.
  if (!index.isValid() || index.model() != this || index.row() == 0) return {};
  return table_.index(index.row() - 1, index.column());
}

QModelIndex HeaderRowModel::FromTable(const QModelIndex& index) const {
  // Table row 0 becomes row 1. An invalid index has row and column -1, which gives row 0 and
  // column -1, and so stays invalid.
  return this->index(index.row() + 1, index.column());
}

int HeaderRowModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int HeaderRowModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant HeaderRowModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (index.row() == 0) return table_.headerData(index.column(), Qt::Horizontal, role);
  return table_.data(TableIndex(index), role);
}

bool HeaderRowModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const QModelIndex cell = TableIndex(index);
  // The header row has no table index, so writing to it fails. Nothing is emitted here: the views
  // learn of a change through the table's own dataChanged.
  return cell.isValid() && table_.setData(cell, value, role);
}

Qt::ItemFlags HeaderRowModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Header cells are enabled but can be neither selected nor edited.
  if (index.row() == 0) return Qt::ItemIsEnabled;
  return table_.flags(TableIndex(index));
}

}  // namespace mincard
