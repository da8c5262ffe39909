/*
 * Defines the recipe-change event and raises it on a page, whence it climbs through the parents.
 */
#include "ui/main/RecipeChange.h"

wxDEFINE_EVENT(wxEVT_RECIPE_CHANGED, wxCommandEvent);

void NotifyRecipeChanged(wxWindow* page) {
    wxCommandEvent event(wxEVT_RECIPE_CHANGED, page->GetId());
    event.SetEventObject(page);
    page->ProcessWindowEvent(event);
}
