#!/usr/bin/python3
"""The phone of the tests: another CalDAV client, Debian's python3-caldav, on the same account.

Usage: telefono.py URL USER PASSWORD COMMAND [ARGS...]; prints one JSON value.
  elenchi                         every calendar: url, name, components
  crea_elenco NAME COMPONENT      a new calendar holding VTODO or VEVENT; prints its url
  oggetti COLLECTION_URL          every object: url, etag, data (the server's own text)
  metti COLLECTION_URL ICS        a new object (the library picks the name); prints its url
  cambia OBJECT_URL ICS           rewrites an object, as the library does: no If-Match
  togli OBJECT_URL                deletes an object
  togli_elenco COLLECTION_URL     deletes a calendar
"""
import json
import sys

import caldav
import requests


def principale(client):
    return client.principal()


def elenchi(client):
    fuori = []
    for c in principale(client).calendars():
        try:
            componenti = c.get_supported_components()
        except Exception:
            componenti = []
        fuori.append({"url": str(c.url), "nome": c.name, "componenti": componenti})
    return fuori


def oggetti(url, utente, password, collezione):
    # A REPORT of our own: the library rewrites the data it hands back.
    corpo = ('<?xml version="1.0"?><C:calendar-query xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">'
             '<D:prop><D:getetag/><C:calendar-data/></D:prop><C:filter><C:comp-filter name="VCALENDAR"/></C:filter>'
             '</C:calendar-query>')
    r = requests.request("REPORT", collezione, data=corpo, auth=(utente, password),
                         headers={"Depth": "1", "Content-Type": "application/xml"})
    r.raise_for_status()
    from xml.etree import ElementTree
    ns = {"D": "DAV:", "C": "urn:ietf:params:xml:ns:caldav"}
    fuori = []
    for risposta in ElementTree.fromstring(r.content).findall("D:response", ns):
        href = risposta.find("D:href", ns).text
        etag = risposta.find(".//D:getetag", ns)
        dati = risposta.find(".//C:calendar-data", ns)
        if dati is not None:
            fuori.append({"url": requests.compat.urljoin(collezione, href), "etag": etag.text if etag is not None else "",
                          "data": dati.text})
    return fuori


def main():
    url, utente, password, comando = sys.argv[1:5]
    argomenti = sys.argv[5:]
    client = caldav.DAVClient(url=url, username=utente, password=password)
    if comando == "elenchi":
        risultato = elenchi(client)
    elif comando == "crea_elenco":
        c = principale(client).make_calendar(name=argomenti[0], supported_calendar_component_set=[argomenti[1]])
        risultato = str(c.url)
    elif comando == "oggetti":
        risultato = oggetti(url, utente, password, argomenti[0])
    elif comando == "metti":
        c = caldav.Calendar(client=client, url=argomenti[0])
        o = c.save_event(argomenti[1]) if "BEGIN:VEVENT" in argomenti[1] else c.save_todo(argomenti[1])
        risultato = str(o.url)
    elif comando == "cambia":
        genitore = caldav.Calendar(client=client, url=argomenti[0][:argomenti[0].rfind("/") + 1])
        classe = caldav.Event if "BEGIN:VEVENT" in argomenti[1] else caldav.Todo
        o = classe(client=client, url=argomenti[0], data=argomenti[1], parent=genitore)
        o.save()
        risultato = str(o.url)
    elif comando == "togli":
        caldav.CalendarObjectResource(client=client, url=argomenti[0]).delete()
        risultato = True
    elif comando == "togli_elenco":
        caldav.Calendar(client=client, url=argomenti[0]).delete()
        risultato = True
    else:
        raise SystemExit("comando sconosciuto: " + comando)
    json.dump(risultato, sys.stdout)


if __name__ == "__main__":
    main()
