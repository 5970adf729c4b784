# Lists a compound file's storages and streams as an independent reader sees them, one line each:
# "storage PATH" or "stream PATH SIZE CRC32". Any defect of the file's structure raises an error.
import sys
import zlib

import olefile

ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
for entry in ole.listdir(streams=True, storages=True):
    path = "/".join(entry)
    if ole.get_type(entry) == olefile.STGTY_STREAM:
        data = ole.openstream(entry).read()
        print("stream %s %d %08x" % (path, len(data), zlib.crc32(data)))
    else:
        print("storage %s" % path)
ole.close()
