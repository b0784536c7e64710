// Files and folders from paths, for the runs that name them. File and Folder read a path as a URI,
// where "%" and two hex digits stand for another character: a "%" the path holds (a folder
// 折扣%41) is escaped first, so the object names that very file. Names read back from File objects
// are escaped the same way: File.decode(file.name) gives the name itself.

function kxFile(path) {
    return new File(kxUriPath(path));
}

function kxFolder(path) {
    return new Folder(kxUriPath(path));
}

// The file `name` (the name itself, as displayName gives it) in the Folder `folder`.
function kxFileIn(folder, name) {
    return kxFile(folder.fsName.replace(/[\\\/]+$/, "") + "\\" + name);
}

function kxUriPath(path) {
    return String(path).replace(/%/g, "%25");
}
