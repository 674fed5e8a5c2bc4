#pragma once
// The mode of a screen that browses rows and edits them, one type for every
// screen: "normal" (browsing), "add" (a new row is being typed), "edit" (the
// current row is being changed) and "delete" (a delete is being asked).

enum class Mode { Normal, Add, Edit, Delete };
