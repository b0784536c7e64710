// The page the user is working on: the one the document's front layout window shows. Not the
// active window's: with the story editor in front that is a StoryWindow, which shows no page. A
// document open without a window gives its first page. Sent ahead of the bodies that use it.
function kxLayoutPage(doc) {
    var windows = doc.layoutWindows;
    return windows.length > 0 ? windows[0].activePage : doc.pages[0];
}
