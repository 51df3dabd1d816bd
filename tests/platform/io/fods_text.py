"""The beginning of a flat OpenDocument spreadsheet (.fods), as the make_files.py scripts of the
folders beside this one write it before LibreOffice converts it to the files they keep."""


def head(namespaces="", meta=""):
    """The XML declaration and the opened office:document with the namespaces every sheet
    here uses, then `namespaces` (more of them, each line beginning with a space) and `meta`
    (an office:meta element)."""
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"\n'
            ' xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"\n'
            ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"\n'
            ' xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"\n'
            ' xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"\n'
            ' xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"\n' + namespaces +
            ' xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.2"\n'
            ' office:mimetype="application/vnd.oasis.opendocument.spreadsheet">\n' + meta)


HEAD = head()
