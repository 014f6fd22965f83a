/*
 * Keeps a document and its views linked from both sides, so that either may be destroyed first,
 * and answers commands from a map of installed actions. AddView and RemoveView change the view
 * list and the view's back pointer together, and both destructors rely on that.
 */
#include "framework/Document.h"

#include <algorithm>

#include <QFileInfo>

#include "framework/View.h"

Document::~Document()
{
    // Without this, the destructor of a view that outlives the document would call RemoveView on a
    // destroyed object.
    for (View* view : m_views)
        view->m_document = nullptr;
}

View::~View()
{
    if (m_document)
        m_document->RemoveView(*this);
}

void Document::SetTitle(const QString& title)
{
    m_title = title;
}

void Document::SetModifiedFlag(bool modified)
{
    // The observer hears of real changes only, not of a repeated value.
    if (modified == m_modified)
        return;
    m_modified = modified;
    if (m_modifiedObserver)
        m_modifiedObserver(*this);
}

void Document::SetPathName(const QString& pathName)
{
    m_pathName = pathName;
    m_title = QFileInfo(pathName).fileName();
}

void Document::AddView(View& view)
{
    if (view.m_document == this)
        return;
    // Leaving the old document first keeps a view out of two lists.
    if (view.m_document)
        view.m_document->RemoveView(view);
    view.m_document = this;
    m_views.push_back(&view);
}

void Document::RemoveView(View& view)
{
    const auto it = std::find(m_views.begin(), m_views.end(), &view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view.m_document = nullptr;
}

void Document::UpdateAllViews()
{
    for (View* view : m_views)
        view->OnUpdate();
}

bool Document::OnNewDocument()
{
    m_pathName.clear();
    m_modified = false;
    return true;
}

void Document::SetCommandAction(CommandId id, std::function<void()> action)
{
    if (action)
        m_commandActions[id] = std::move(action);
    else
        m_commandActions.erase(id);
}

bool Document::KnowsCommand(CommandId) const
{
    return false;
}

CommandState Document::QueryCommand(CommandId id) const
{
    // An installed action counts even where KnowsCommand returns false.
    if (m_commandActions.count(id))
        return CommandState::Enabled;
    return KnowsCommand(id) ? CommandState::Disabled : CommandState::NotHandled;
}

void Document::OnCommand(CommandId id)
{
    const auto it = m_commandActions.find(id);
    if (it != m_commandActions.end())
        it->second();
}
