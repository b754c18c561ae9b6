-- Schaltet die Beleuchtung der Gartenlaube ab 20 Uhr ein.
function Licht(stunde)
  return stunde >= 20 or stunde < 6
end
