// Screen readers read the system's report lists as they read a native table. GTK's accessibility
// layer sees the toolkit's own list as one unnamed drawing; this gives it a table whose cells are
// the list's texts, whose columns are named by their headings, and whose rows a reader can
// select. The selection and the row that has the keyboard are told to the reader as they change.
#pragma once

class wxListCtrl;

// Gives the list its table for screen readers; called once, as the list is made.
void orlMakeListAccessible(wxListCtrl* list);

// Tells readers that texts of the list's rows have changed (new rows, deleted rows and
// selections they learn of by themselves).
void orlAccessibleListChanged(wxListCtrl* list);

// Takes the table from the list as the list goes, before its rows go: a reader that still holds
// the table or its cells finds them gone.
void orlForgetAccessibleList(wxListCtrl* list);
