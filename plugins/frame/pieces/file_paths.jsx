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

function kxUriPath(path) {
    return String(path).replace(/%/g, "%25");
}
