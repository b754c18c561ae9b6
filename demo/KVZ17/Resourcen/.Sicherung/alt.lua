-- versteckt
return nil
