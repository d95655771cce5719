// The grid's cells as its views draw them: a table model's column headers as a first row
// of cells above the table's own rows. The grid's header row is drawn by the cells'
// delegate, sized by the same grid lines, stays in view as the frozen top row, and goes
// into the pictures and the printed card with the cells; so it is a row to the views,
// while the table's model gives its headers through headerData.
#pragma once

#include <QAbstractTableModel>

namespace mincard {

class HeaderRowModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The table is a flat one (no children) and outlives this model.
  explicit HeaderRowModel(QAbstractItemModel& table, QObject* parent = nullptr);

  // The table's index of a cell of row 1 on; an invalid index for the header row.
  QModelIndex TableIndex(const QModelIndex& index) const;

  // The views ask for an index of every cell they paint: it is made from the counts
  // this model keeps, without asking the table.
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // Row 0 gives the table's horizontal headerData, each role as the header gives it.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QModelIndex FromTable(const QModelIndex& index) const;
  void TakeCounts();

  QAbstractItemModel& table_;
  int rows_ = 1;  // the header row and the table's rows
  int columns_ = 0;
};

}  // namespace mincard
