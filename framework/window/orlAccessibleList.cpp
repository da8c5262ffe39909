/*
 * Gives a wxListCtrl under GTK an ATK table, so that screen readers see its rows and columns as
 * cells and can select rows. orlMakeListAccessible creates the table and hangs it on the list's
 * focusable widget under a quark. It also replaces the widget class's get_accessible, so the
 * toolkit returns the table for that widget and the former answer for every other widget. Cells
 * are made on demand and cached in TableState by index row * columns + column. They are dropped,
 * and marked defunct, when rows change, when the widget is destroyed or when the list is
 * forgotten. List events and focus-in set flags in TableState and schedule a single idle Flush,
 * which emits the model, selection and active-descendant signals.
 */
#include "framework/window/orlAccessibleList.h"

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/listctrl.h>

#include <map>
#include <string>
#include <vector>

#include "framework/window/orlAccessibleName.h"

namespace {

// GObject types, in the toolkit's C manner: a table for the list, a cell for each of its texts.

struct OrlListTable;

// The AtkObject comes first so that the struct is a GObject instance. Row and column are fixed
// when the cell is made. Name owns the last text handed out, and is freed on refresh or finalize.
struct OrlListCell {
    AtkObject parent;
    OrlListTable* table;  // not owned; null once the table has let the cell go
    int row;
    int column;
    gchar* name;
};

struct OrlListCellClass {
    AtkObjectClass parent_class;
};

// What the table knows of its list, and what it has still to tell readers.
struct TableState {
    wxListCtrl* list = nullptr;
    std::map<int, OrlListCell*> cells;  // the cells handed out, by index, each referenced
    std::vector<std::string> headings;  // kept while readers hold the texts
    bool rowsChanged = false;
    bool selectionChanged = false;
    bool focusChanged = false;
    // 0 means no flush is pending; ScheduleFlush relies on this to add a single idle source
    // however many changes arrive.
    guint flush = 0;  // the idle source that tells them
};

struct OrlListTable {
    GtkWidgetAccessible parent;
    // Held by pointer because GObject allocates the instance without running C++ constructors, so
    // the map and vector need new here and delete in TableFinalize.
    TableState* state;
};

struct OrlListTableClass {
    GtkWidgetAccessibleClass parent_class;
};

GType orl_list_cell_get_type();
GType orl_list_table_get_type();

OrlListCell* AsCell(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, orl_list_cell_get_type(), OrlListCell);
}

OrlListTable* AsTable(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, orl_list_table_get_type(), OrlListTable);
}

// The list of the table, or null once the list or its widget has gone.
wxListCtrl* ListOf(OrlListTable* table) {
    // A null table comes from a cell its table has let go. The widget is unset by
    // OnWidgetDestroyed, after which every query sees no list.
    if (table == nullptr || gtk_accessible_get_widget(GTK_ACCESSIBLE(table)) == nullptr) {
        return nullptr;
    }
    return table->state->list;
}

int ColumnCount(const wxListCtrl* list) {
    return list != nullptr ? list->GetColumnCount() : 0;
}

int RowCount(const wxListCtrl* list) {
    // A list without columns reports no rows, so the index arithmetic elsewhere never divides by a
    // zero column count.
    return list != nullptr && list->GetColumnCount() > 0 ? list->GetItemCount() : 0;
}

bool ValidCell(const wxListCtrl* list, int row, int column) {
    // A null list has zero rows and columns, so every cell is invalid and callers need not check
    // for null themselves.
    return row >= 0 && row < RowCount(list) && column >= 0 && column < ColumnCount(list);
}

bool RowSelected(const wxListCtrl* list, int row) {
    return list->GetItemState(row, wxLIST_STATE_SELECTED) != 0;
}

long FocusedRow(const wxListCtrl* list) {
    // -1 when no row has the focus.
    return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
}

std::vector<int> SelectedRows(const wxListCtrl* list) {
    std::vector<int> rows;
    const int count = RowCount(list);
    for (int row = 0; row < count; ++row) {
        if (RowSelected(list, row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool SingleSelection(const wxListCtrl* list) {
    return list->HasFlag(wxLC_SINGLE_SEL);
}

// Selects the row as a click on it would: in a list of one selection the row also takes the
// keyboard's place; in a list of many it joins the rows selected.
gboolean SelectRow(OrlListTable* table, int row) {
    wxListCtrl* list = ListOf(table);
    if (!ValidCell(list, row, 0)) {
        return FALSE;
    }
    // In a single-selection list the focus moves with the selection, as it would on a click.
    const long state = SingleSelection(list) ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED
                                             : wxLIST_STATE_SELECTED;
    list->SetItemState(row, state, state);
    // The request came over the accessibility bus, not from the display: without a display
    // event the toolkit would not look at its windows again (the buttons that follow the
    // selection) until the next one came.
    wxWakeUpIdle();
    return TRUE;
}

gboolean DeselectRow(OrlListTable* table, int row) {
    wxListCtrl* list = ListOf(table);
    if (!ValidCell(list, row, 0)) {
        return FALSE;
    }
    // Only the selected bit is cleared; the focus stays where it is.
    list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    wxWakeUpIdle();
    return TRUE;
}

// ----- cells -----

void orl_list_cell_component_init(AtkComponentIface* iface);
void orl_list_cell_table_cell_init(AtkTableCellIface* iface);

G_DEFINE_TYPE_WITH_CODE(OrlListCell, orl_list_cell, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, orl_list_cell_component_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE_CELL,
                                                  orl_list_cell_table_cell_init))

void orl_list_cell_init(OrlListCell* cell) {
    cell->table = nullptr;
    cell->row = 0;
    cell->column = 0;
    cell->name = nullptr;
}

void CellFinalize(GObject* object) {
    g_free(AsCell(object)->name);
    G_OBJECT_CLASS(orl_list_cell_parent_class)->finalize(object);
}

// The cell's list when the cell still stands for one of its texts.
wxListCtrl* CellList(OrlListCell* cell) {
    // Null when the table has let the cell go, when the widget has gone, or when the cell's row or
    // column is no longer in the list (rows removed before the next Flush dropped the cells).
    wxListCtrl* list = ListOf(cell->table);
    return ValidCell(list, cell->row, cell->column) ? list : nullptr;
}

const gchar* CellName(AtkObject* object) {
    OrlListCell* cell = AsCell(object);
    // The text is read afresh on each call while the cell is valid. A defunct cell keeps answering
    // with its last text, and a cell never named answers with an empty string.
    if (wxListCtrl* list = CellList(cell)) {
        g_free(cell->name);
        cell->name = g_strdup(list->GetItemText(cell->row, cell->column).utf8_str());
    }
    return cell->name != nullptr ? cell->name : "";
}

AtkObject* CellParent(AtkObject* object) {
    OrlListCell* cell = AsCell(object);
    // No reference is added here, unlike CellTable.
    return cell->table != nullptr ? ATK_OBJECT(cell->table) : nullptr;
}

gint CellIndex(AtkObject* object) {
    OrlListCell* cell = AsCell(object);
    wxListCtrl* list = CellList(cell);
    // Same numbering as TableChild: with 3 columns, row 2, column 1 gives 2 * 3 + 1 = 7. A defunct
    // cell gives -1.
    return list != nullptr ? cell->row * ColumnCount(list) + cell->column : -1;
}

bool RowShown(const wxListCtrl* list, int row) {
    const long top = list->GetTopItem();
    // Counts one row past the page, which may be partly shown: top 10 with 5 per page gives rows
    // 10 to 15.
    return row >= top && row <= top + list->GetCountPerPage();
}

AtkStateSet* CellStates(AtkObject* object) {
    OrlListCell* cell = AsCell(object);
    AtkStateSet* states = atk_state_set_new();
    wxListCtrl* list = CellList(cell);
    if (list == nullptr) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    // States every valid cell reports, whatever its row.
    for (const AtkStateType state :
         {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE, ATK_STATE_SELECTABLE,
          ATK_STATE_FOCUSABLE, ATK_STATE_TRANSIENT, ATK_STATE_SINGLE_LINE}) {
        atk_state_set_add_state(states, state);
    }
    if (RowShown(list, cell->row)) {
        atk_state_set_add_state(states, ATK_STATE_SHOWING);
    }
    if (RowSelected(list, cell->row)) {
        atk_state_set_add_state(states, ATK_STATE_SELECTED);
    }
    // Every column of the focused row is active; it is focused only while the list's widget holds
    // the keyboard focus.
    if (FocusedRow(list) == cell->row) {
        atk_state_set_add_state(states, ATK_STATE_ACTIVE);
        GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(cell->table));
        if (gtk_widget_has_focus(widget)) {
            atk_state_set_add_state(states, ATK_STATE_FOCUSED);
        }
    }
    return states;
}

void orl_list_cell_class_init(OrlListCellClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = CellFinalize;
    AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
    object->get_name = CellName;
    object->get_parent = CellParent;
    object->get_index_in_parent = CellIndex;
    object->ref_state_set = CellStates;
}

// Where the cell is drawn: in the list's rows window, on the screen or in the window.
void CellExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                 AtkCoordType coordinates) {
    *x = *y = *width = *height = -1;
    OrlListCell* cell = AsCell(component);
    wxListCtrl* list = CellList(cell);
    wxRect rect;
    if (list == nullptr || !list->GetSubItemRect(cell->row, cell->column, rect)) {
        return;
    }
    wxPoint origin = rect.GetPosition();
    if (coordinates != ATK_XY_PARENT) {
        origin = list->GetTargetWindow()->ClientToScreen(origin);
    }
    if (coordinates == ATK_XY_WINDOW) {
        GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(cell->table));
        GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
        gint windowX = 0;
        gint windowY = 0;
        if (window != nullptr) {
            gdk_window_get_origin(window, &windowX, &windowY);
        }
        origin -= wxPoint(windowX, windowY);
    }
    *x = origin.x;
    *y = origin.y;
    *width = rect.width;
    *height = rect.height;
}

void orl_list_cell_component_init(AtkComponentIface* iface) {
    iface->get_extents = CellExtents;
}

gboolean CellPosition(AtkTableCell* tableCell, gint* row, gint* column) {
    OrlListCell* cell = AsCell(tableCell);
    if (CellList(cell) == nullptr) {
        // The outputs are left untouched when the cell is defunct.
        return FALSE;
    }
    *row = cell->row;
    *column = cell->column;
    return TRUE;
}

// Every cell covers exactly one row and one column, so this one function answers for both spans.
gint CellSpan(AtkTableCell*) {
    return 1;
}

AtkObject* CellTable(AtkTableCell* tableCell) {
    OrlListCell* cell = AsCell(tableCell);
    // Hands back a new reference that the caller releases.
    return cell->table != nullptr ? ATK_OBJECT(g_object_ref(cell->table)) : nullptr;
}

void orl_list_cell_table_cell_init(AtkTableCellIface* iface) {
    iface->get_position = CellPosition;
    iface->get_row_span = CellSpan;
    iface->get_column_span = CellSpan;
    iface->get_table = CellTable;
}

// ----- the table -----

void orl_list_table_table_init(AtkTableIface* iface);
void orl_list_table_selection_init(AtkSelectionIface* iface);

G_DEFINE_TYPE_WITH_CODE(OrlListTable, orl_list_table, GTK_TYPE_WIDGET_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, orl_list_table_table_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION,
                                                  orl_list_table_selection_init))

void orl_list_table_init(OrlListTable* table) {
    table->state = new TableState;
}

// Lets every cell handed out go: readers that still hold one find it gone.
void DropCells(OrlListTable* table) {
    // The map is emptied before anything is told, so a reader that asks for a cell during the
    // notification gets a new one. The table pointer is cleared before the notification so that
    // the cell already reports itself defunct. The unref releases the map's reference; readers'
    // references keep the cell alive.
    std::map<int, OrlListCell*> cells;
    cells.swap(table->state->cells);
    for (const auto& [index, cell] : cells) {
        cell->table = nullptr;
        atk_object_notify_state_change(ATK_OBJECT(cell), ATK_STATE_DEFUNCT, TRUE);
        g_object_unref(cell);
    }
}

void TableFinalize(GObject* object) {
    OrlListTable* table = AsTable(object);
    if (table->state->flush != 0) {
        g_source_remove(table->state->flush);
    }
    DropCells(table);
    // The state is deleted after DropCells, which still reads its map.
    delete table->state;
    G_OBJECT_CLASS(orl_list_table_parent_class)->finalize(object);
}

// The cell at the row and column, referenced, made once for as long as the rows stay.
AtkObject* RefCell(OrlListTable* table, int row, int column) {
    wxListCtrl* list = ListOf(table);
    if (!ValidCell(list, row, column)) {
        return nullptr;
    }
    // The key is also the cell's child index: with 4 columns, row 1, column 2 gives 6.
    const int index = row * ColumnCount(list) + column;
    // operator[] inserts a null entry for a new index, and the block below fills it in. Repeated
    // requests therefore get the same object until the cells are dropped.
    OrlListCell*& cell = table->state->cells[index];
    if (cell == nullptr) {
        cell = AsCell(g_object_new(orl_list_cell_get_type(), nullptr));
        cell->table = table;
        cell->row = row;
        cell->column = column;
        atk_object_set_role(ATK_OBJECT(cell), ATK_ROLE_TABLE_CELL);
    }
    // The reference from g_object_new stays with the map; this one is the caller's.
    return ATK_OBJECT(g_object_ref(cell));
}

gint TableChildCount(AtkObject* object) {
    const wxListCtrl* list = ListOf(AsTable(object));
    return RowCount(list) * ColumnCount(list);
}

AtkObject* TableChild(AtkObject* object, gint index) {
    OrlListTable* table = AsTable(object);
    const int columns = ColumnCount(ListOf(table));
    // Turns a child index back into a place: with 3 columns, index 7 is row 2, column 1. An index
    // past the last row is rejected by RefCell.
    return columns > 0 && index >= 0 ? RefCell(table, index / columns, index % columns) : nullptr;
}

AtkStateSet* TableStates(AtkObject* object) {
    // Starts from the widget's own states. Descendants are managed because cells are made only
    // when asked for.
    AtkStateSet* states = ATK_OBJECT_CLASS(orl_list_table_parent_class)->ref_state_set(object);
    if (const wxListCtrl* list = ListOf(AsTable(object))) {
        atk_state_set_add_state(states, ATK_STATE_MANAGES_DESCENDANTS);
        if (!SingleSelection(list)) {
            atk_state_set_add_state(states, ATK_STATE_MULTISELECTABLE);
        }
    }
    return states;
}

void orl_list_table_class_init(OrlListTableClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = TableFinalize;
    AtkObjectClass* object = ATK_OBJECT_CLASS(klass);
    object->get_n_children = TableChildCount;
    object->ref_child = TableChild;
    object->ref_state_set = TableStates;
}

AtkObject* TableRefAt(AtkTable* atkTable, gint row, gint column) {
    return RefCell(AsTable(atkTable), row, column);
}

gint TableIndexAt(AtkTable* atkTable, gint row, gint column) {
    const wxListCtrl* list = ListOf(AsTable(atkTable));
    return ValidCell(list, row, column) ? row * ColumnCount(list) + column : -1;
}

gint TableColumnAtIndex(AtkTable* atkTable, gint index) {
    const int columns = ColumnCount(ListOf(AsTable(atkTable)));
    // -1 when there are no columns or the index is negative. The index is not checked against the
    // row count.
    return columns > 0 && index >= 0 ? index % columns : -1;
}

gint TableRowAtIndex(AtkTable* atkTable, gint index) {
    const int columns = ColumnCount(ListOf(AsTable(atkTable)));
    return columns > 0 && index >= 0 ? index / columns : -1;
}

gint TableColumns(AtkTable* atkTable) {
    return ColumnCount(ListOf(AsTable(atkTable)));
}

gint TableRows(AtkTable* atkTable) {
    return RowCount(ListOf(AsTable(atkTable)));
}

// A column is described by its heading.
const gchar* TableColumnDescription(AtkTable* atkTable, gint column) {
    OrlListTable* table = AsTable(atkTable);
    wxListCtrl* list = ListOf(table);
    // Returns null for a column out of range, or when there is no list.
    if (list == nullptr || column < 0 || column >= ColumnCount(list)) {
        return nullptr;
    }
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(column, heading);
    std::vector<std::string>& headings = table->state->headings;
    // The vector grows to reach the column and never shrinks: column 3 on an empty vector makes it
    // 4 long.
    headings.resize(std::max<size_t>(headings.size(), column + 1));
    // The text is kept in headings so that the returned pointer outlives this call; the caller
    // does not free it.
    headings[column] = heading.GetText().utf8_string();
    return headings[column].c_str();
}

gint TableSelectedRows(AtkTable* atkTable, gint** selected) {
    // The caller gets an array from g_new to free with g_free, or null when no row is selected.
    // The count comes back either way, and a null `selected` asks only for the count.
    const std::vector<int> rows = SelectedRows(ListOf(AsTable(atkTable)));
    if (selected != nullptr) {
        *selected = rows.empty() ? nullptr : g_new(gint, rows.size());
        std::copy(rows.begin(), rows.end(), rows.empty() ? nullptr : *selected);
    }
    return static_cast<gint>(rows.size());
}

gboolean TableRowSelected(AtkTable* atkTable, gint row) {
    const wxListCtrl* list = ListOf(AsTable(atkTable));
    return ValidCell(list, row, 0) && RowSelected(list, row);
}

gboolean TableCellSelected(AtkTable* atkTable, gint row, gint column) {
    const wxListCtrl* list = ListOf(AsTable(atkTable));
    // Selection is by row, so a cell is selected when its row is.
    return ValidCell(list, row, column) && RowSelected(list, row);
}

gboolean TableAddRowSelection(AtkTable* atkTable, gint row) {
    return SelectRow(AsTable(atkTable), row);
}

gboolean TableRemoveRowSelection(AtkTable* atkTable, gint row) {
    return DeselectRow(AsTable(atkTable), row);
}

void orl_list_table_table_init(AtkTableIface* iface) {
    iface->ref_at = TableRefAt;
    iface->get_index_at = TableIndexAt;
    iface->get_column_at_index = TableColumnAtIndex;
    iface->get_row_at_index = TableRowAtIndex;
    iface->get_n_columns = TableColumns;
    iface->get_n_rows = TableRows;
    iface->get_column_description = TableColumnDescription;
    iface->get_selected_rows = TableSelectedRows;
    iface->is_row_selected = TableRowSelected;
    iface->is_selected = TableCellSelected;
    iface->add_row_selection = TableAddRowSelection;
    iface->remove_row_selection = TableRemoveRowSelection;
}

// The selection of the table's children is its rows' selection: a child stands for its row.

gboolean SelectionAdd(AtkSelection* selection, gint index) {
    // The child index becomes its row. A negative index gives -1, which SelectRow rejects along
    // with rows past the end.
    return SelectRow(AsTable(selection), TableRowAtIndex(ATK_TABLE(selection), index));
}

gboolean SelectionClear(AtkSelection* selection) {
    OrlListTable* table = AsTable(selection);
    // Succeeds even without a list, since there is then nothing selected to clear.
    for (const int row : SelectedRows(ListOf(table))) {
        DeselectRow(table, row);
    }
    return TRUE;
}

AtkObject* SelectionRef(AtkSelection* selection, gint nth) {
    OrlListTable* table = AsTable(selection);
    const std::vector<int> rows = SelectedRows(ListOf(table));
    // The nth selected row is represented by its first cell: with rows 1 and 4 selected, nth 1
    // gives the cell at row 4, column 0.
    return nth >= 0 && nth < static_cast<int>(rows.size()) ? RefCell(table, rows[nth], 0) : nullptr;
}

gint SelectionCount(AtkSelection* selection) {
    return static_cast<gint>(SelectedRows(ListOf(AsTable(selection))).size());
}

gboolean SelectionHas(AtkSelection* selection, gint index) {
    // Any cell of a selected row counts as a selected child.
    return TableRowSelected(ATK_TABLE(selection), TableRowAtIndex(ATK_TABLE(selection), index));
}

gboolean SelectionRemove(AtkSelection* selection, gint nth) {
    OrlListTable* table = AsTable(selection);
    const std::vector<int> rows = SelectedRows(ListOf(table));
    return nth >= 0 && nth < static_cast<int>(rows.size()) && DeselectRow(table, rows[nth]);
}

gboolean SelectionAll(AtkSelection* selection) {
    OrlListTable* table = AsTable(selection);
    wxListCtrl* list = ListOf(table);
    // Refused in a single-selection list, which does not report itself as multiselectable either.
    if (list == nullptr || SingleSelection(list)) {
        return FALSE;
    }
    const int rows = RowCount(list);
    for (int row = 0; row < rows; ++row) {
        SelectRow(table, row);
    }
    return TRUE;
}

void orl_list_table_selection_init(AtkSelectionIface* iface) {
    iface->add_selection = SelectionAdd;
    iface->clear_selection = SelectionClear;
    iface->ref_selection = SelectionRef;
    iface->get_selection_count = SelectionCount;
    iface->is_child_selected = SelectionHas;
    iface->remove_selection = SelectionRemove;
    iface->select_all_selection = SelectionAll;
}

// ----- telling readers -----

// Tells what has changed since the last time, once the list is done changing.
gboolean Flush(gpointer data) {
    OrlListTable* table = AsTable(data);
    TableState& state = *table->state;
    // Cleared first, so that changes raised while telling schedule a new flush instead of being
    // lost.
    state.flush = 0;
    wxListCtrl* list = ListOf(table);
    if (list == nullptr) {
        return G_SOURCE_REMOVE;
    }
    AtkObject* object = ATK_OBJECT(table);
    if (state.rowsChanged) {
        state.rowsChanged = false;
        // The old cells carry row numbers that may no longer hold. They are dropped before the
        // model change is announced, so readers that fetch again get new cells.
        DropCells(table);
        g_signal_emit_by_name(object, "model-changed");
        g_signal_emit_by_name(object, "visible-data-changed");
    }
    if (state.selectionChanged) {
        state.selectionChanged = false;
        g_signal_emit_by_name(object, "selection-changed");
    }
    // Announced only when the widget has the keyboard focus. The focused row's first cell becomes
    // the active descendant. Because rows are handled first, this cell is a new one if the cells
    // were just dropped.
    if (state.focusChanged) {
        state.focusChanged = false;
        GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(table));
        const long row = FocusedRow(list);
        if (row != -1 && gtk_widget_has_focus(widget)) {
            if (AtkObject* cell = RefCell(table, row, 0)) {
                g_signal_emit_by_name(object, "active-descendant-changed", cell);
                atk_object_notify_state_change(cell, ATK_STATE_FOCUSED, TRUE);
                g_object_unref(cell);
            }
        }
    }
    return G_SOURCE_REMOVE;
}

void ScheduleFlush(OrlListTable* table) {
    if (table->state->flush == 0) {
        table->state->flush =
            g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, Flush, g_object_ref(table), g_object_unref);
    }
}

GQuark TableQuark() {
    static const GQuark quark = g_quark_from_static_string("orl-list-table");
    return quark;
}

OrlListTable* TableOfWidget(GtkWidget* widget) {
    return widget != nullptr
               ? static_cast<OrlListTable*>(g_object_get_qdata(G_OBJECT(widget), TableQuark()))
               : nullptr;
}

OrlListTable* TableOfList(wxListCtrl* list) {
    OrlListTable* table = TableOfWidget(orlFocusableWidget(list));
    // Matching the stored list keeps events from a list that was forgotten or destroyed from
    // reaching the table.
    return table != nullptr && table->state->list == list ? table : nullptr;
}

// The toolkit asks a widget's class for its accessible object. The classes of the widgets with
// tables answer with the table; every other widget of the class gets what it got before.
using AccessibleGetter = AtkObject* (*)(GtkWidget*);

// The get_accessible each patched class had before, keyed by that class's type.
std::map<GType, AccessibleGetter>& FormerGetters() {
    static std::map<GType, AccessibleGetter> getters;
    return getters;
}

AtkObject* AccessibleOf(GtkWidget* widget) {
    if (OrlListTable* table = TableOfWidget(widget)) {
        return ATK_OBJECT(table);
    }
    // A class set up after its parent was patched inherits AccessibleOf with no entry of its own,
    // so the search climbs to the nearest ancestor that has one.
    for (GType type = G_TYPE_FROM_INSTANCE(widget); type != 0; type = g_type_parent(type)) {
        const auto found = FormerGetters().find(type);
        if (found != FormerGetters().end()) {
            return found->second(widget);
        }
    }
    return nullptr;
}

void AnswerWithTables(GtkWidget* widget) {
    GtkWidgetClass* klass = GTK_WIDGET_GET_CLASS(widget);
    // Each class is patched once. A second pass would store AccessibleOf as its own former getter,
    // and AccessibleOf would then call itself without end.
    if (klass->get_accessible != AccessibleOf) {
        FormerGetters()[G_TYPE_FROM_CLASS(klass)] = klass->get_accessible;
        klass->get_accessible = AccessibleOf;
    }
}

// The table is cut off from the list and its cells are let go, and its widget is unset so that
// ListOf answers null from then on. The widget's reference to the table goes with the widget's
// data.
void OnWidgetDestroyed(GtkWidget* widget, gpointer) {
    if (OrlListTable* table = TableOfWidget(widget)) {
        table->state->list = nullptr;
        DropCells(table);
        gtk_accessible_set_widget(GTK_ACCESSIBLE(table), nullptr);
    }
}

// Connected after the widget's own handler. Returning FALSE leaves the event to any other handler.
gboolean OnFocusIn(GtkWidget* widget, GdkEvent*, gpointer) {
    if (OrlListTable* table = TableOfWidget(widget)) {
        table->state->focusChanged = true;
        ScheduleFlush(table);
    }
    return FALSE;
}

template <bool TableState::*flag>
void Note(wxListCtrl* list, wxListEvent& event) {
    // Skip lets the list's other handlers still see the event. The table is found through the
    // list, so events after orlForgetAccessibleList change nothing.
    event.Skip();
    if (OrlListTable* table = TableOfList(list)) {
        table->state->*flag = true;
        ScheduleFlush(table);
    }
}

}  // namespace

void orlMakeListAccessible(wxListCtrl* list) {
    GtkWidget* widget = orlFocusableWidget(list);
    // A second call for the same widget keeps the first table.
    if (widget == nullptr || TableOfWidget(widget) != nullptr) {
        return;
    }
    // The class is patched before the table exists, so the toolkit's next request for this widget
    // finds the table through its data.
    AnswerWithTables(widget);
    AtkObject* table =
        ATK_OBJECT(g_object_new(orl_list_table_get_type(), "widget", widget, nullptr));
    atk_object_initialize(table, widget);
    atk_object_set_role(table, ATK_ROLE_TABLE);
    AsTable(table)->state->list = list;
    // The widget's data takes over the reference from g_object_new and releases it with
    // g_object_unref when the data goes.
    g_object_set_qdata_full(G_OBJECT(widget), TableQuark(), table, g_object_unref);
    g_signal_connect(widget, "destroy", G_CALLBACK(OnWidgetDestroyed), nullptr);
    g_signal_connect_after(widget, "focus-in-event", G_CALLBACK(OnFocusIn), nullptr);

    for (const auto& rows :
         {wxEVT_LIST_INSERT_ITEM, wxEVT_LIST_DELETE_ITEM, wxEVT_LIST_DELETE_ALL_ITEMS}) {
        // The lambdas hold the list only to find its table; Note checks that the table still
        // belongs to it.
        list->Bind(rows,
                   [list](wxListEvent& event) { Note<&TableState::rowsChanged>(list, event); });
    }
    for (const auto& selection : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED}) {
        list->Bind(selection, [list](wxListEvent& event) {
            Note<&TableState::selectionChanged>(list, event);
        });
    }
    list->Bind(wxEVT_LIST_ITEM_FOCUSED,
               [list](wxListEvent& event) { Note<&TableState::focusChanged>(list, event); });
}

void orlAccessibleListChanged(wxListCtrl* list) {
    if (OrlListTable* table = TableOfList(list)) {
        // For changes to the rows that raise none of the bound list events.
        table->state->rowsChanged = true;
        ScheduleFlush(table);
    }
}

void orlForgetAccessibleList(wxListCtrl* list) {
    if (OrlListTable* table = TableOfList(list)) {
        // The table stays on the widget but sees no list: it reports no rows, and the list's
        // events no longer reach it.
        table->state->list = nullptr;
        DropCells(table);
    }
}
